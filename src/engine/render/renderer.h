#pragma once

#include <future>
#include <memory>
#include <optional>
#include <unordered_set>

#include "engine/core/color.h"
#include "engine/core/weak.h"
#include "engine/display/texture.h"
#include "engine/render/draw_list.h"

namespace nuffo {

class Engine;
class Nearby;
class Node;
class Snapshot;
class Window;

// Draws the stage with OpenGL ES 2.
class Renderer {
public:
    // Without a window it makes an unseen one.
    Renderer(Engine& engine, Window* window);
    ~Renderer();

    // Draws into the window, scaled to fit between black bars, and shows the result. It waits for no picture: one
    // that is still being read is drawn from its small copy, or left out until it is in. Only the first frame of a
    // scene, while it lacks one with no copy, is not shown for a while: the window keeps the picture before it, and
    // the game waits for it to be shown.
    void present();
    // Draws a frame that nobody sees, with every picture whole, and waits until it is done.
    void draw_unseen();
    // Draws what `present` would show, as it would, into a picture that nobody sees; nothing when it would show none.
    std::optional<Bitmap> capture_as_seen();
    Bitmap capture();
    // Premultiplied, as it is drawn.
    Bitmap capture(const Snapshot& snapshot);
    Color sample(Vec2 point);
    // Moves on the loading, in the background, of pictures not yet drawn, and of the small copies that stand in for
    // them meanwhile. Those that are ready go to the device; a frame that nobody sees waits for one still on its way.
    // The threads that read run at the frames' own priority, since they share the memory's locks with the frames: one
    // kept waiting while it holds such a lock would keep the frame waiting too.
    void warm_up();
    // Starts on one picture at once, such as one that the next scene shows.
    void read_soon(const std::shared_ptr<Texture>& texture) { read_ahead(texture); }
    // The layer is on its way to `position`, in its parent's units, as after a fling. Until it gets there, what it
    // brings near on the way is read ahead, nearest first, and more of it at once, since the view will need it before
    // long. Another call, or the layer's end, ends that.
    void expect_move(const Node& layer, Vec2 position);
    // The cores that reading ahead shares with the frames: the machine's own, unless they are given.
    void set_cores(unsigned cores) { most_warming_ = most_warming(cores); }
    // Whether a picture is ready to be drawn, with nothing left to read or send.
    bool is_on_device(const Texture& texture) const { return texture.gpu_ && !texture.make_pixels_; }
    // Whether it has been read, and waits only to be sent there.
    bool is_read(const Texture& texture) const;
    // Whether its small copy is, to be drawn in its place while it is not.
    bool has_small_copy(const Texture& texture) const { return texture.stand_in_ != nullptr; }
    // Whether any picture or small copy is being read or sent.
    bool is_reading() const { return !warming_.empty() || !small_copies_.empty(); }
    // How many frames have waited for a picture to be read or decoded, all of them frames that nobody sees.
    int frames_waited() const { return frames_waited_; }

    // The content point under a point of the window, given in shares of the window's size.
    Vec2 to_content(Vec2 share) const;
    // In the last picture that was drawn.
    int draw_calls() const { return draw_calls_; }

private:
    friend class DrawList;

    struct Target {
        GpuTexture* texture;  // null for the window
        Rect viewport;        // in pixels
        std::optional<Color> clear_to;
    };

    // A picture that is being made ready in the background. Once decoded it goes to the device a band at a time,
    // so that a large one holds up no frame.
    struct Warming {
        bool is_for(const Texture* one) const { return texture.lock().get() == one; }

        std::weak_ptr<Texture> texture;
        std::future<PreparedPicture> picture;
        std::optional<PreparedPicture> decoded{};
        std::unique_ptr<GpuTexture> sent{};
        int rows_sent = 0;
        bool needed = false;  // by a frame that draws it small or leaves it out
    };

    // Small copies being read from files of their own.
    struct SmallCopies {
        std::vector<std::weak_ptr<Texture>> textures;
        std::future<std::vector<Bitmap>> pictures;
    };

    struct Move {
        Weak<const Node> layer;
        Vec2 position;
    };

    // How a frame comes by its pictures: it waits for each, as one that nobody sees may; or it draws what is on the
    // device, small copies too; or only whole pictures, as a frame of an opening that is looked at before the opening
    // starts, or one drawn into a snapshot, which keeps what it shows and makes every halving that it lacks.
    enum class Loading { wait, as_seen, opening, whole };

    // Finds which pictures are near the view: those far from it for a while leave the device, and those that
    // come near again are read ahead.
    void sweep();
    // Counts what the layer that is on its way will show near on the way and at its end, until it is there.
    void add_way_ahead(Nearby& nearby);
    bool is_far(const Texture& texture) const;
    void read_ahead(const std::shared_ptr<Texture>& texture);
    // Pictures read ahead at once, on so many cores.
    static std::size_t most_warming(unsigned cores);
    // A picture from outside the game's resources, as a dish that the game saved, has no small copy of its own, and is
    // given one when it is first read.
    static bool lacks_copy(const Texture& texture);
    // Of the pictures being read ahead, when whole.
    std::size_t bytes_ahead() const;
    // Whether more may be read ahead now.
    bool has_room_ahead() const;
    // Whether a picture read ahead brings its halvings along, as one drawn small before does.
    static bool is_halved_ahead(const Texture& texture);
    // Whether it left.
    bool send_off(Texture& texture);
    void trim_later();
    // Whether the picture has been read; its small copy, if it made one, goes to the device then.
    bool take_decoded(Warming& warming, Texture* texture);
    // Sends rows up to what is left of the frame's `budget` of bytes, and says whether the picture is done.
    bool send_band(Texture& texture, Warming& warming, int& budget);
    // Says whether any came.
    bool read_small_copies(const std::vector<std::shared_ptr<Texture>>& textures, int& budget);
    std::unique_ptr<GpuTexture> small_copy(const Bitmap& pixels);
    // Takes the pixels, when it has no small copy yet.
    void keep_small_copy(Texture& texture, Bitmap& pixels);
    // Readies the textures that a picture needs, some of them for smoothed drawing.
    void load_all(std::vector<std::pair<Texture*, bool>> textures);
    // For a frame that waits for nothing: see `load_all`, which gives the largest first.
    void send_what_is_read(const std::vector<std::pair<Texture*, bool>>& textures);
    void upload(Texture& texture, PreparedPicture picture);
    void add_halvings(GpuTexture& texture);
    // Null gives plain white, as does a picture that the frame lacks.
    GpuTexture& on_gpu(Texture* texture);
    // What the frame draws for a picture: itself or its small copy; null while it has neither, which it counts.
    GpuTexture* drawable(Texture* texture);
    Texture& refresh(const Snapshot& snapshot);
    bool is_stale(const Snapshot& snapshot) const;

    void begin();
    GpuTexture& unseen_screen();
    // Says whether it drew: the first frame of a scene that the player sees is held while it lacks a picture.
    bool draw_stage(const Rect& view, const Target& target);
    bool draw_as_seen(const Target& target);
    void find_what_the_opening_lacks(const Rect& view, double pixels_per_unit);
    bool is_held();
    void submit(const DrawList& list, const Target& target);
    void apply(const DrawList::Style& style, const Transform& to_clip_space);
    void bind_target(GpuTexture* texture) const;
    Bitmap read(GpuTexture& texture) const;
    Rect window_viewport() const;

    Engine& engine_;
    std::unique_ptr<Window> own_window_;
    Window& window_;
    std::shared_ptr<TextureBin> bin_ = std::make_shared<TextureBin>();
    GpuPrograms programs_;
    GpuTexture white_;
    std::unique_ptr<GpuTexture> unseen_screen_;
    std::vector<Warming> warming_;
    std::size_t most_warming_;
    std::vector<SmallCopies> small_copies_;
    std::optional<Move> move_;
    Loading loading_ = Loading::wait;
    // What the next frame may send of the pictures that it draws from their small copies.
    int budget_;
    // Pictures that the frame has neither whole nor small.
    int lacking_ = 0;
    std::optional<std::chrono::steady_clock::time_point> held_since_;
    // What the opening of the scene that came last shows, until it ends, in game time; and, while it is looked at,
    // what it draws.
    std::vector<std::weak_ptr<Texture>> opening_;
    Millis opening_ends_{};
    std::unordered_set<Texture*>* noting_ = nullptr;
    int frames_waited_ = 0;
    unsigned framebuffer_ = 0;
    int draw_calls_ = 0;
    int frames_warmed_ = 0;
    int sweeps_ = 0;
    std::size_t made_by_sweep_ = 0;
    bool freed_since_trim_ = false;
    std::future<void> trimming_;
};

}  // namespace nuffo
