/*
 * Checks the text file that holds options as key<=>value records ended by "~", and the rating
 * dialog's record kept in it. Values are saved and read back, or text is written by hand to see
 * what the reader makes of it. The last test takes the same file through a running game to see
 * whether the dialog is offered.
 */
#include "foundation/options_file.h"

#include <fmt/format.h>

#include "components/popups/rate_dialog.h"
#include "support/blank_game.h"

namespace nuffo {
namespace {

TEST(OptionsFile, ValuesKeysAndTablesKeepTheirKinds) {
    const ScratchFolder folder;
    // The number 3 and the text "7up" are both keys or values that look alike in a file, and each
    // must come back as its own kind. The table is written as one record per entry, with its name
    // before a colon, as in "scores:1".
    const KeyValues values{
        {3.0, "three"}, {"date", 1772452800.0}, {"name", "7up"}, {"scores", OptionTable{{1.0, 10.0}, {"x", true}}}};
    ASSERT_TRUE(save_key_values(values, folder.path() / "file"));
    EXPECT_EQ(read_file(folder.path() / "file", kResourceBound),
              "3<=>three~date<=>1772452800~name<=>7up~scores:1<=>10~scores:x<=>true~");
    EXPECT_EQ(load_key_values(folder.path() / "file"), values);
}

TEST(OptionsFile, ALastRecordWithoutItsEndIsReadToo) {
    const ScratchFolder folder;
    const Path file = folder.path() / "file";
    // In the third case four pieces drop out: the empty one before the first "~", "s:2" and "t"
    // with nothing after the sign, and "s:x" with no sign at all. What stays is s with true under
    // 1.
    const std::pair<std::string_view, KeyValues> cases[] = {
        {"rate_dialog_choice<=>2", {{"rate_dialog_choice", 2.0}}},
        {"a<=>1~b<=>x", {{"a", 1.0}, {"b", "x"}}},
        {"~s:1<=>true~s:2<=>~t<=>~s:x", {{"s", OptionTable{{1.0, true}}}}},
        {"", {}},
    };
    for (const auto& [text, values] : cases) {
        write_file(file, text);
        EXPECT_EQ(load_key_values(file), values) << text;
    }
}

TEST(OptionsFile, AMissingFieldIsRecreatedAndAFailedWriteIsReported) {
    const ScratchFolder folder;
    const Folders folders{folder.path(), {}, {}};
    write_file(options_file(folders), "rate_dialog_choice<=>2~rate_dialog_first_show_date<=>17");
    // Both fields are in the file, so the given time of 500 is not used.
    EXPECT_EQ(load_rate_record(folders, 500), (RateRecord{RateChoice::kRated, 17}));
    write_file(options_file(folders), "rate_dialog_choice<=>2");
    EXPECT_EQ(load_rate_record(folders, 500), (RateRecord{RateChoice::kRated, 500}));
    // Asked again at 900, the date is still 500: the earlier load wrote the date it filled in back
    // to the file.
    EXPECT_EQ(load_rate_record(folders, 900), (RateRecord{RateChoice::kRated, 500}));
    // The folder "gone" was not created, so the write fails, and this is told by the result and
    // not by an exception.
    EXPECT_FALSE(save_rate_record({folder.path() / "gone", {}, {}}, {}));
}

// A file written by another hand may end without its last "~"; the answer in it still holds.
TEST(OptionsFile, AParentWhoRatedIsNotAskedAgainThoughTheFileLacksItsLastEnd) {
    for (const auto& [choice, asked] : {std::pair{2, false}, {1, true}}) {
        BlankGame game{{.settings = {"rateDialog=true", "rate_after_days=0.02"}}};
        PopupLayer& layer = game.root().add<PopupLayer>();
        const Path file = options_file(game.engine().folders());
        // The choice comes last and has no "~" after it, so a reader that dropped it would treat
        // both cases alike. The date 17 lies far enough back for the 0.02 days, as the second case
        // shows by being asked, so the choice alone decides.
        write_file(file, fmt::format("rate_dialog_first_show_date<=>17~rate_dialog_choice<=>{}", choice));
        game.context().flags.show_rate_dialog = true;
        EXPECT_EQ(offer_rate_dialog(layer), asked) << choice;
        game.wait(500ms);
        EXPECT_EQ(game.sees("popup_rate.png"), asked) << choice;
        // Offering the dialog does not change the stored choice, whether it appears or not.
        EXPECT_EQ(load_rate_record(game.engine().folders(), 0).choice, RateChoice(choice));
    }
}

}  // namespace
}  // namespace nuffo
