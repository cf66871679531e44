#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/scroll_view.h"
#include "foundation/game_object.h"

namespace nuffo {

// Asks for the year of birth, and lets nothing beneath it be touched meanwhile. The answer sets the
// children's-privacy flag, and only then do the remote configuration and the adverts start.
class AgeQuestion : public GameObject {
public:
    // `on_answered` runs once the answer is stored; the dialog then fades away.
    AgeQuestion(Group& parent, Callback on_answered);

private:
    struct Row {
        std::optional<int> age;  // none for the placeholder
        Group& group;
        Picture& highlight;
    };

    void add_row(std::optional<int> age);
    void touch_row(std::size_t index, const Touch& touch);
    void set_active();
    void add_accept_button();
    void accept();

    Callback on_answered_;
    Shape& veil_;
    Group& front_ = add_group(kContentCentre);
    ScrollView* list_ = nullptr;
    std::vector<Row> rows_;
    std::size_t last_active_ = 0;
};

}  // namespace nuffo
