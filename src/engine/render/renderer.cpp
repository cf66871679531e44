#include "engine/render/renderer.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <ranges>
#include <thread>

#include "engine/display/snapshot.h"
#include "engine/engine.h"
#include "engine/render/nearby.h"
#include "platform/window.h"

namespace nuffo {
namespace {

constexpr std::size_t kMostDecoders = 6;
// Pictures read ahead at once, on a machine with cores enough.
constexpr std::size_t kMostWarming = 8;
// What goes to the device between two frames, so that warming costs a frame little; and what a frame sends of the
// pictures that it draws from their small copies, so that they are seen small for a few frames at most. While the view
// is on its way, what is read for the way goes as fast as what is shown: a fast fling brings a screen of new pictures
// every few frames, and those read and waiting to be sent would otherwise hold the places of those still to be read.
constexpr int kBytesAFrame = 1 << 20;
constexpr int kBytesAFrameOfWhatIsShown = 4 << 20;
// A frame that lacks a picture with no small copy is held, rather than shown with a hole, for no longer than this; and
// while the window shows nothing new, more may be sent.
constexpr auto kLongestHold = 1s;
constexpr int kBytesAHeldFrame = 16 << 20;
// A picture that has just come, as those of a scene that opens, is shown whole or not yet: its small copy stands in
// for it only once it has been there this many frames.
constexpr int kFramesBeforeSmallCopies = 30;
// Small copies are read from their files a few dozen at a time, since each one is little work.
constexpr std::size_t kSmallCopiesAtOnce = 48;
constexpr std::size_t kMostSmallCopyReadings = 2;
// Pictures read ahead wait to be sent a few megabytes a frame; beyond a frame's worth, more are read only as those
// go, so that not all that comes near is held twice at once.
constexpr std::size_t kMostBytesAhead = 4 << 20;
// While the view is on its way, it will soon need what is read, and more may wait.
constexpr std::size_t kMostBytesOnTheWay = 16 << 20;
// Reading ahead starts on a picture, the nearest first, only while what the device holds, what is being read and the
// picture itself, halvings included, come to no more than this; what the view moves away from leaves as more comes.
// This bounds what is read ahead, not the device: a picture that a frame draws from its small copy is read whatever
// the device holds and whatever is being read ahead, so that a view that moves onto pictures not yet read takes the
// device past it.
constexpr std::size_t kMostBytesHeld = 48 << 20;
// Small pictures are often drawn small. Their halvings are made ahead, since they add only a third to little.
constexpr std::size_t kMostBytesHalvedAhead = 1 << 20;
constexpr int kLargeBlock = 128 << 10;
// Which pictures are near the view is looked at every so many frames. Near is within a screen of it; a
// picture that has been farther for a while leaves the device, and at once while the device holds more than
// it should, those longest far first. One kept while anything draws from it stays, and the others make room.
constexpr int kFramesASweep = 5;
constexpr int kFramesKeptFar = 45;
constexpr std::size_t kMostBytesKept = 32 << 20;
// Smaller ones are not worth reading again.
constexpr std::size_t kLeastBytesSentOff = 64 << 10;
// How far ahead of the view, on a way whose end is known, pictures are read as near.
constexpr double kScreensOnTheWay = 2;

Rect pixels_of(const GpuTexture& texture) { return {0, 0, 1.0 * texture.width, 1.0 * texture.height}; }

// The map that takes one upright rectangle onto another.
Transform mapping(const Rect& from, const Rect& to) {
    const Vec2 scale = to.size() / from.size();
    return Transform::of(to.top_left() - from.top_left() * scale, 0, scale);
}

// Calls a function such as glViewport with the rectangle's whole pixels.
void with_pixels(const Rect& rect, void (*function)(GLint, GLint, GLsizei, GLsizei)) {
    const auto whole = [](double value) { return static_cast<GLint>(std::lround(value)); };
    function(whole(rect.left), whole(rect.top), whole(rect.right) - whole(rect.left),
             whole(rect.bottom) - whole(rect.top));
}

void clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// Pictures are decoded on threads of their own, and the memory that a thread frees is kept for it to use again, in
// pieces that stay while others lie around them. With a fixed size from which blocks are mapped on their own, low
// enough for most pictures, a picture goes back to the system once freed.
void give_large_blocks_back() { mallopt(M_MMAP_THRESHOLD, kLargeBlock); }

Window& current(Window& window) {
    window.make_current();
    return window;
}

}  // namespace

Renderer::Renderer(Engine& engine, Window* window)
    : engine_(engine),
      own_window_(window ? nullptr : Window::unseen()),
      window_(current(window ? *window : *own_window_)),
      white_(PreparedPicture({1, 1, {{255, 255, 255, 255}}}), bin_),
      most_warming_(most_warming(std::thread::hardware_concurrency())),
      budget_(kBytesAFrameOfWhatIsShown) {
    give_large_blocks_back();
    glGenFramebuffers(1, &framebuffer_);
    glDisable(GL_DITHER);
    for (const GLuint attribute : {GpuProgram::kPosition, GpuProgram::kUv, GpuProgram::kColor}) {
        glEnableVertexAttribArray(attribute);
    }
}

Renderer::~Renderer() = default;

// Pictures read ahead are read at the frames' own priority, so that many at once would take the frames' share of the
// cores: they leave the frames one.
std::size_t Renderer::most_warming(unsigned cores) { return std::clamp<std::size_t>(cores, 2, kMostWarming + 1) - 1; }

void Renderer::begin() {
    window_.make_current();
    glDeleteTextures(static_cast<GLsizei>(bin_->size()), bin_->data());
    bin_->clear();
}

Rect Renderer::window_viewport() const {
    const auto [width, height] = window_.size();
    const Vec2 pixels{1.0 * width, 1.0 * height};
    const Vec2 content = engine_.screen().whole.size();
    return Rect::around(pixels / 2, content * std::min(pixels.x / content.x, pixels.y / content.y));
}

Vec2 Renderer::to_content(Vec2 share) const {
    const Rect viewport = window_viewport();
    return mapping(viewport, engine_.screen().whole).apply(share * viewport.centre() * 2);
}

void Renderer::present() {
    begin();
    const Rect viewport = window_viewport();
    // Held, the frame leaves the bars in a picture that is not shown.
    if (viewport.left >= 0.5 || viewport.top >= 0.5) {
        bind_target(nullptr);
        clear(kBlack);
    }
    const bool drawn = draw_as_seen({nullptr, viewport, engine_.background});
    if (drawn) window_.present();
}

GpuTexture& Renderer::unseen_screen() {
    if (!unseen_screen_) {
        const Screen& screen = engine_.screen();
        const Vec2 pixels = screen.whole.size() * screen.pixels_per_unit;
        unseen_screen_ = std::make_unique<GpuTexture>(std::lround(pixels.x), std::lround(pixels.y), bin_);
    }
    return *unseen_screen_;
}

void Renderer::draw_unseen() {
    begin();
    GpuTexture& screen = unseen_screen();
    draw_stage(engine_.screen().whole, {&screen, pixels_of(screen), engine_.background});
    engine_.stage_drawn();
    glFinish();
}

std::optional<Bitmap> Renderer::capture_as_seen() {
    begin();
    GpuTexture& screen = unseen_screen();
    if (!draw_as_seen({&screen, pixels_of(screen), engine_.background})) return std::nullopt;
    return read(screen);
}

Bitmap Renderer::capture() {
    draw_unseen();
    return read(*unseen_screen_);
}

Bitmap Renderer::capture(const Snapshot& snapshot) {
    begin();
    return read(on_gpu(&refresh(snapshot)));
}

Color Renderer::sample(Vec2 point) {
    begin();
    GpuTexture dot(1, 1, bin_);
    draw_stage(Rect::around(point, Vec2{1, 1} / engine_.screen().pixels_per_unit),
               {&dot, pixels_of(dot), engine_.background});
    const Pixel pixel = read(dot).at(0, 0);
    return {pixel.r / 255.0, pixel.g / 255.0, pixel.b / 255.0};
}

void Renderer::warm_up() {
    // Between two frames a share of its own is sent, and the next frame has one too.
    int budget = held_since_ ? kBytesAHeldFrame : move_ ? kBytesAFrameOfWhatIsShown : kBytesAFrame;
    budget_ = held_since_ ? kBytesAHeldFrame : kBytesAFrameOfWhatIsShown;
    // Small copies that have come are on the device before what it holds is counted, and are counted at once, lest
    // they keep it past its bound until the next look.
    std::vector<std::shared_ptr<Texture>> near = engine_.textures().all();
    const bool copies_came = read_small_copies(near, budget);
    // New pictures are looked at before any is read ahead, so that those far from the view stay where they are; and
    // while the view is on its way, what it nears is looked at in every frame.
    if (++frames_warmed_ % kFramesASweep == 0 || move_ || copies_came || engine_.textures().made() != made_by_sweep_)
        sweep();
    // What is nearest the view is sent first, as the frame's share of the device allows.
    std::ranges::stable_sort(warming_, {}, [&](const Warming& warming) {
        const auto texture = warming.texture.lock();
        return texture ? std::pair{is_far(*texture), texture->distance_} : std::pair{true, double{INFINITY}};
    });
    std::erase_if(warming_, [&](Warming& warming) {
        const auto texture = warming.texture.lock();
        if (!take_decoded(warming, texture.get())) return false;
        const bool done = !texture || !texture->make_pixels_ || (budget > 0 && send_band(*texture, warming, budget));
        freed_since_trim_ |= done;
        return done;
    });
    // One that has no small copy is read once wherever it is, after those near the view, so as to have one.
    std::erase_if(near, [&](const auto& texture) {
        return !texture->make_pixels_ || texture->at_hand_ ||
               (is_far(*texture) && (texture->reload_ || !lacks_copy(*texture)));
    });
    std::ranges::stable_sort(near, {}, [&](const auto& texture) {
        return std::pair{is_far(*texture), texture->distance_};
    });
    // What is read ahead goes to the device with its halvings, when it has them.
    std::size_t held = engine_.textures().bytes() + bytes_ahead();
    for (const auto& texture : near) {
        held += is_halved_ahead(*texture) ? texture->bytes() * 4 / 3 : texture->bytes();
        if (warming_.size() >= most_warming_ || !has_room_ahead() || held > kMostBytesHeld) break;
        read_ahead(texture);
    }
    if (warming_.empty()) trim_later();
}

void Renderer::expect_move(const Node& layer, Vec2 position) {
    move_ = Move{layer, position};
    sweep();
}

void Renderer::add_way_ahead(Nearby& nearby) {
    const Node* layer = move_ ? move_->layer.get() : nullptr;
    if (!layer || !layer->parent() || distance(layer->position, move_->position) < 1) {
        move_.reset();
        return;
    }
    // Of the layer, what the screen will show once it is there, in the screen's place now; and what it shows on the
    // way, up to a few screens on. Behind the view there is nothing it will need. Each counts by its distance from the
    // view, so that what the view reaches first is read and sent first: where it comes to rest is read after the way
    // there, which a fast fling shows within a fraction of a second, and long before the view gets there.
    const Transform there =
        layer->parent()->screen_transform() * Transform::of(move_->position, layer->rotation, layer->scale);
    const Rect& view = engine_.screen().whole;
    const Rect end = (layer->screen_transform() * there.inverse()).bounds_of(view);
    const Rect way = view.united(end).intersected(view.grown(view.size() * kScreensOnTheWay));
    nearby.near_on_the_way(*layer, {way, end});
}

// What reading ahead and sending off have freed is given back to the system once nothing more is on its way, on
// another thread, since the pool holds it for a while. It holds the pool's locks as it goes, so it runs at the frames'
// own priority, lest a frame wait for it.
void Renderer::trim_later() {
    if (!freed_since_trim_ || (trimming_.valid() && trimming_.wait_for(0ms) != std::future_status::ready)) return;
    freed_since_trim_ = false;
    trimming_ = std::async(std::launch::async, [] { malloc_trim(0); });
}

void Renderer::sweep() {
    const Screen& screen = engine_.screen();
    Nearby nearby(screen.whole.grown(screen.whole.size()), screen.pixels_per_unit);
    add_way_ahead(nearby);
    nearby.add(engine_.stage());
    // What the opening of a scene shows is near from before it starts until it ends.
    if (engine_.now() > opening_ends_) opening_.clear();
    for (const auto& texture : opening_) {
        if (const auto shown = texture.lock()) nearby.near.push_back({shown.get(), 0});
    }
    ++sweeps_;
    made_by_sweep_ = engine_.textures().made();
    for (const auto& texture : engine_.textures().all()) {
        if (texture->known_since_ < 0) texture->known_since_ = frames_warmed_;
    }
    for (const Texture* texture : nearby.far) const_cast<Texture*>(texture)->far_in_sweep_ = sweeps_;
    for (const auto [texture, distance] : nearby.near) {
        auto& near = *const_cast<Texture*>(texture);
        near.distance_ = near.near_in_frame_ == frames_warmed_ ? std::min(near.distance_, distance) : distance;
        near.near_in_frame_ = frames_warmed_;
    }
    std::vector<Texture*> far;
    for (const auto& texture : engine_.textures().all()) {
        if (is_far(*texture) && !texture->kept_while_drawn_) far.push_back(texture.get());
    }
    std::ranges::sort(far, {}, [](const Texture* texture) { return texture->near_in_frame_; });
    std::size_t bytes = engine_.textures().bytes();
    for (Texture* texture : far) {
        if (frames_warmed_ - texture->near_in_frame_ < kFramesKeptFar && bytes <= kMostBytesKept) break;
        // Its small copy stays on the device.
        const std::size_t held = texture->device_bytes();
        if (send_off(*texture)) bytes -= held - texture->device_bytes();
    }
}

bool Renderer::is_read(const Texture& texture) const {
    return std::ranges::any_of(warming_, [&](const Warming& warming) {
        return warming.is_for(&texture) &&
               (warming.decoded || warming.picture.wait_for(0ms) == std::future_status::ready);
    });
}

bool Renderer::lacks_copy(const Texture& texture) { return !texture.stand_in_ && !texture.make_stand_in_; }

std::size_t Renderer::bytes_ahead() const {
    std::size_t bytes = 0;
    for (const Warming& warming : warming_) {
        if (const auto texture = warming.texture.lock()) bytes += texture->bytes();
    }
    return bytes;
}

bool Renderer::has_room_ahead() const { return bytes_ahead() < (move_ ? kMostBytesOnTheWay : kMostBytesAhead); }

bool Renderer::is_halved_ahead(const Texture& texture) {
    return texture.smoothed_ || texture.bytes() <= kMostBytesHalvedAhead;
}

// What is nowhere near the view, and is not also near it.
bool Renderer::is_far(const Texture& texture) const {
    return texture.far_in_sweep_ == sweeps_ && texture.near_in_frame_ != frames_warmed_;
}

bool Renderer::send_off(Texture& texture) {
    if (!texture.reload_ || !is_on_device(texture) || texture.bytes() < kLeastBytesSentOff) return false;
    texture.smoothed_ = texture.gpu_->has_halvings();
    texture.gpu_.reset();
    freed_since_trim_ = true;
    texture.make_pixels_ = texture.reload_;
    return true;
}

bool Renderer::read_small_copies(const std::vector<std::shared_ptr<Texture>>& textures, int& budget) {
    bool came = false;
    std::erase_if(small_copies_, [&](SmallCopies& reading) {
        if (reading.pictures.wait_for(0ms) != std::future_status::ready) return false;
        const std::vector<Bitmap> pictures = reading.pictures.get();
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            const auto texture = reading.textures[i].lock();
            if (texture && !texture->stand_in_ && !pictures[i].empty()) {
                texture->stand_in_ = small_copy(pictures[i]);
                budget -= static_cast<int>(pictures[i].pixels.size() * sizeof(Pixel));
                came = true;
            }
        }
        return true;
    });
    if (small_copies_.size() >= kMostSmallCopyReadings) return came;
    SmallCopies reading;
    std::vector<std::function<Bitmap()>> makers;
    for (const auto& texture : textures) {
        if (texture->stand_in_ || !texture->make_stand_in_ || std::exchange(texture->stand_in_asked_, true)) continue;
        reading.textures.push_back(texture);
        makers.push_back(texture->make_stand_in_);
        if (makers.size() == kSmallCopiesAtOnce) break;
    }
    if (makers.empty()) return came;
    reading.pictures = std::async(std::launch::async, [makers = std::move(makers)] {
        std::vector<Bitmap> pictures;
        for (const auto& make : makers) pictures.push_back(PreparedPicture(make()).pixels);
        return pictures;
    });
    small_copies_.push_back(std::move(reading));
    return came;
}

// Its coverage is not known, so that nothing is left out behind it. It is little, and takes little of a frame's share.
std::unique_ptr<GpuTexture> Renderer::small_copy(const Bitmap& pixels) {
    auto copy = std::make_unique<GpuTexture>(pixels.width, pixels.height, bin_);
    copy->fill_rows(pixels, 0, pixels.height);
    return copy;
}

void Renderer::keep_small_copy(Texture& texture, Bitmap& pixels) {
    if (!pixels.empty() && !texture.stand_in_) texture.stand_in_ = small_copy(pixels);
    pixels = {};
}

bool Renderer::take_decoded(Warming& warming, Texture* texture) {
    if (!warming.decoded) {
        if (warming.picture.wait_for(0ms) != std::future_status::ready) return false;
        warming.decoded = warming.picture.get();
    }
    if (texture) keep_small_copy(*texture, warming.decoded->small_copy);
    return true;
}

void Renderer::read_ahead(const std::shared_ptr<Texture>& texture) {
    // Between frames the others are swept as they finish; without frames, pictures that ended go here.
    std::erase_if(warming_, [](const Warming& warming) {
        return warming.texture.expired() &&
               (warming.decoded || warming.picture.wait_for(0ms) == std::future_status::ready);
    });
    if (!texture->make_pixels_ ||
        std::ranges::any_of(warming_, [&](const Warming& one) { return one.is_for(texture.get()); }))
        return;
    const bool halve = is_halved_ahead(*texture);
    const bool copy_small = !texture->stand_in_;
    warming_.push_back({texture, std::async(std::launch::async, [make = texture->make_pixels_, halve, copy_small] {
                            return PreparedPicture(make(), halve, copy_small);
                        })});
}

bool Renderer::send_band(Texture& texture, Warming& warming, int& budget) {
    const Bitmap& pixels = warming.decoded->pixels;
    if (pixels.empty()) {
        upload(texture, std::move(*warming.decoded));
        return true;
    }
    const int row_bytes = pixels.width * static_cast<int>(sizeof(Pixel));
    // One that fits in what is left goes whole, which spares the device clearing it first.
    if (!warming.sent && row_bytes * pixels.height <= budget) {
        budget -= row_bytes * pixels.height;
        for (const Bitmap& half : warming.decoded->halvings)
            budget -= half.width * half.height * static_cast<int>(sizeof(Pixel));
        upload(texture, std::move(*warming.decoded));
        return true;
    }
    if (!warming.sent) {
        warming.sent = std::make_unique<GpuTexture>(pixels.width, pixels.height, bin_);
        // The device clears a new texture, which costs about as much as filling it.
        budget -= row_bytes * pixels.height;
        if (budget <= 0) return false;
    }
    const int rows = std::min(std::max(1, budget / row_bytes), pixels.height - warming.rows_sent);
    warming.sent->fill_rows(pixels, warming.rows_sent, rows);
    budget -= rows * row_bytes;
    if ((warming.rows_sent += rows) < pixels.height) return false;
    if (const auto& halvings = warming.decoded->halvings; !halvings.empty()) {
        warming.sent->add_halvings(halvings);
        for (const Bitmap& half : halvings) budget -= half.width * half.height * static_cast<int>(sizeof(Pixel));
    }
    warming.sent->coverage = std::move(warming.decoded->coverage);
    texture.gpu_ = std::move(warming.sent);
    texture.make_pixels_ = nullptr;
    return true;
}

void Renderer::load_all(std::vector<std::pair<Texture*, bool>> textures) {
    std::erase_if(textures, [](const auto& texture) { return !texture.first; });
    // The largest go first, and each once, smoothed if it is needed so anywhere.
    std::ranges::sort(textures, std::greater{}, [](const auto& one) {
        return std::tuple{one.first->width * one.first->height, one.first, one.second};
    });
    textures.erase(std::unique(textures.begin(), textures.end(),
                               [](const auto& one, const auto& other) { return one.first == other.first; }),
                   textures.end());

    if (loading_ != Loading::wait) return send_what_is_read(textures);

    // Each is uploaded while the others are still being decoded. Those read ahead are taken once decoded, and those
    // still being read are waited for.
    bool waits = false;
    std::vector<std::future<PreparedPicture>> pictures(textures.size());
    std::vector<std::promise<PreparedPicture>> decoded(textures.size());
    std::vector<std::size_t> to_decode;
    for (std::size_t i = 0; i < textures.size(); ++i) {
        if (!textures[i].first->make_pixels_) continue;
        pictures[i] = decoded[i].get_future();
        const auto warming =
            std::ranges::find_if(warming_, [&](const Warming& one) { return one.is_for(textures[i].first); });
        if (warming == warming_.end()) {
            to_decode.push_back(i);
        } else if (warming->decoded) {
            decoded[i].set_value(std::move(*warming->decoded));
        } else {
            waits |= warming->picture.wait_for(0ms) != std::future_status::ready;
            pictures[i] = std::move(warming->picture);
        }
        if (warming != warming_.end()) warming_.erase(warming);
    }
    frames_waited_ += waits || !to_decode.empty();
    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        for (std::size_t i = 0; (i = next++) < to_decode.size();) {
            const auto& [texture, smooth] = textures[to_decode[i]];
            decoded[to_decode[i]].set_value(PreparedPicture(texture->make_pixels_(), smooth, lacks_copy(*texture)));
        }
    };
    std::vector<std::jthread> decoders;
    while (decoders.size() < std::min(kMostDecoders, to_decode.size())) decoders.emplace_back(decode);
    for (std::size_t i = 0; i < textures.size(); ++i) {
        auto& [texture, smooth] = textures[i];
        if (pictures[i].valid()) upload(*texture, pictures[i].get());
        if (smooth && texture->gpu_ && !texture->gpu_->has_halvings()) add_halvings(*texture->gpu_);
    }
}

// Everything that the frame draws is needed now, so the smaller, which are whole the sooner, are read and sent first: a
// large picture that takes the frame's whole share, as a wall does, holds back none of the props in front of it.
void Renderer::send_what_is_read(const std::vector<std::pair<Texture*, bool>>& textures) {
    for (const auto& [texture, smooth] : textures | std::views::reverse) {
        if (texture->make_pixels_ && texture->at_hand_) {
            budget_ -= static_cast<int>(texture->bytes());
            upload(*texture, PreparedPicture(texture->make_pixels_(), smooth));
        }
        // Halvings that a picture on the device lacks come out of the frame's share too, and wait for a frame with
        // some left, but for a snapshot, which keeps what it shows.
        if (!texture->make_pixels_) {
            if (smooth && texture->gpu_ && !texture->gpu_->has_halvings() &&
                (loading_ == Loading::whole || budget_ > 0)) {
                budget_ -= static_cast<int>(texture->bytes());
                add_halvings(*texture->gpu_);
            }
            continue;
        }
        texture->smoothed_ |= smooth;
        const auto warming = std::ranges::find_if(warming_, [&](const Warming& one) { return one.is_for(texture); });
        // What the frame draws small or leaves out is read at once, whatever is read ahead, as many at once as a frame
        // that waits reads.
        if (warming == warming_.end()) {
            if (static_cast<std::size_t>(std::ranges::count_if(warming_, &Warming::needed)) < kMostDecoders) {
                read_ahead(texture->shared_from_this());
                warming_.back().needed = true;
            }
        } else if (take_decoded(*warming, texture) && budget_ > 0 && send_band(*texture, *warming, budget_)) {
            warming_.erase(warming);
        }
    }
}

void Renderer::upload(Texture& texture, PreparedPicture picture) {
    keep_small_copy(texture, picture.small_copy);
    if (picture.pixels.empty()) {
        engine_.report_missing(texture.name);
        picture = PreparedPicture(Bitmap::blank(1, 1));
    }
    texture.gpu_ = std::make_unique<GpuTexture>(std::move(picture), bin_);
    texture.make_pixels_ = nullptr;
}

// For a picture that was first drawn as it is, and is now drawn small.
void Renderer::add_halvings(GpuTexture& texture) { texture.add_halvings(halvings_of(read(texture))); }

GpuTexture& Renderer::on_gpu(Texture* texture) {
    GpuTexture* drawn = drawable(texture);
    return drawn ? *drawn : white_;
}

GpuTexture* Renderer::drawable(Texture* texture) {
    if (!texture) return &white_;
    if (noting_) noting_->insert(texture);
    if (texture->make_pixels_) load_all({{texture, false}});
    if (!texture->make_pixels_) {
        if (!texture->gpu_) texture->gpu_ = std::make_unique<GpuTexture>(texture->width, texture->height, bin_);
        return texture->gpu_.get();
    }
    if (loading_ == Loading::as_seen && texture->stand_in_ && texture->known_since_ >= 0 &&
        frames_warmed_ - texture->known_since_ >= kFramesBeforeSmallCopies)
        return texture->stand_in_.get();
    ++lacking_;
    return nullptr;
}

// Also marks a snapshot for a full redraw when one that it has already drawn has changed since.
bool Renderer::is_stale(const Snapshot& snapshot) const {
    for (std::size_t i = 0; i < snapshot.drawn_.value_or(0); ++i) {
        const auto* inner = dynamic_cast<const Snapshot*>(snapshot.children()[i]);
        if (inner && is_stale(*inner)) snapshot.drawn_.reset();
    }
    return !snapshot.drawn_ || *snapshot.drawn_ < snapshot.children().size();
}

Texture& Renderer::refresh(const Snapshot& snapshot) {
    Texture& texture = *snapshot.texture_;
    if (!is_stale(snapshot)) return texture;
    const auto& children = snapshot.children();
    const std::optional<std::size_t> drawn = std::exchange(snapshot.drawn_, children.size());
    const bool afresh = !drawn;
    // What a snapshot shows stays in it, so it is drawn with whole pictures or not yet.
    const Loading loading = std::exchange(loading_, loading_ == Loading::wait ? Loading::wait : Loading::whole);
    const int lacking = lacking_;
    DrawList list(*this, snapshot.extent(), texture.pixels_per_unit);
    for (std::size_t i = drawn.value_or(0); i < children.size(); ++i) list.add(*children[i]);
    list.finish();
    loading_ = loading;
    if (lacking_ > lacking) {
        snapshot.drawn_ = drawn;
        return texture;
    }

    GpuTexture& target = on_gpu(&texture);
    const Transform to_uv = mapping(list.view(), kWholeTexture);
    Rect& filled = target.coverage.filled;
    if (afresh) filled = Rect::nothing();
    for (const auto& vertex : list.vertices())
        filled = filled.united(to_uv.bounds_of(Rect::around({vertex.x, vertex.y}, {2, 2})));
    submit(list, {&target, pixels_of(target), afresh ? std::optional(kTransparent) : std::nullopt});
    return texture;
}

// From the first frame that the player sees on, a scene that comes waits for its first.
bool Renderer::draw_as_seen(const Target& target) {
    engine_.frames_are_seen();
    loading_ = Loading::as_seen;
    const bool drawn = draw_stage(engine_.screen().whole, target);
    loading_ = Loading::wait;
    if (drawn) engine_.stage_drawn();
    return drawn;
}

bool Renderer::draw_stage(const Rect& view, const Target& target) {
    lacking_ = 0;
    const double pixels_per_unit = target.viewport.width() / view.width();
    DrawList list(*this, view, pixels_per_unit);
    list.add(engine_.stage());
    list.finish();
    if (loading_ == Loading::as_seen && engine_.waits_to_be_shown()) find_what_the_opening_lacks(view, pixels_per_unit);
    if (is_held()) return false;
    submit(list, target);
    return true;
}

// The first frame of a scene also waits for what its opening will show, as the tweens that started with the scene move
// the stage (a slide, a fade from nothing), so that the opening is seen whole from its start and at its own pace. Each
// of its ticks is looked at once, for whole pictures only, and what they draw stays near the view until it is over.
void Renderer::find_what_the_opening_lacks(const Rect& view, double pixels_per_unit) {
    const Loading loading = std::exchange(loading_, Loading::opening);
    if (!held_since_) {
        std::unordered_set<Texture*> drawn;
        noting_ = &drawn;
        opening_ends_ = engine_.foresee_opening(kLongestHold, [&] {
            DrawList list(*this, view, pixels_per_unit);
            list.add(engine_.stage());
            list.finish();
        });
        noting_ = nullptr;
        opening_.clear();
        for (Texture* texture : drawn) opening_.push_back(texture->weak_from_this());
    } else {
        for (const auto& texture : opening_) {
            if (const auto shown = texture.lock()) drawable(shown.get());
        }
    }
    loading_ = loading;
}

// Only the first frame of a scene is held, since the game waits for it: it is the scene's opening, whole. After a while
// it is shown with what it has, and what it lacks comes into it as it is read, as into any later frame.
bool Renderer::is_held() {
    if (lacking_ == 0 || !engine_.waits_to_be_shown()) {
        held_since_.reset();
        return false;
    }
    const auto now = std::chrono::steady_clock::now();
    if (!held_since_) held_since_ = now;
    return now - *held_since_ < kLongestHold;
}

void Renderer::submit(const DrawList& list, const Target& target) {
    // A texture's first row is the picture's top; the window's is its bottom.
    const double up = target.texture ? -1 : 1;
    const Transform to_clip_space = mapping(list.view(), {-1, up, 1, -up});
    const Transform to_pixels = mapping({-1, -1, 1, 1}, target.viewport) * to_clip_space;

    bind_target(target.texture);
    with_pixels(target.viewport, glViewport);
    with_pixels(target.viewport, glScissor);
    glEnable(GL_SCISSOR_TEST);
    if (target.clear_to) clear(*target.clear_to);

    draw_calls_ = static_cast<int>(list.batches().size());
    if (list.vertices().empty()) return;
    const DrawList::Vertex& first = list.vertices().front();
    glVertexAttribPointer(GpuProgram::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.x);
    glVertexAttribPointer(GpuProgram::kUv, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.u);
    glVertexAttribPointer(GpuProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.color);
    for (int drawn = 0; const DrawList::Batch& batch : list.batches()) {
        const int start = std::exchange(drawn, drawn + batch.count);
        if (batch.style.clip->area.is_nothing()) continue;
        engine_.dispatch("drawing", [&] {
            with_pixels(to_pixels.bounds_of(batch.style.clip->area), glScissor);
            apply(batch.style, to_clip_space);
            glDrawArrays(GL_TRIANGLES, start, batch.count);
        });
    }
}

void Renderer::apply(const DrawList::Style& style, const Transform& to_clip_space) {
    const auto& masks = style.clip->masks;
    const GpuProgram& program =
        programs_.get(style.effect ? style.effect->program : nullptr, static_cast<int>(masks.size()));
    glUseProgram(program.name);
    glUniform4f(program.view, to_clip_space.x_axis.x, to_clip_space.y_axis.y, to_clip_space.origin.x,
                to_clip_space.origin.y);

    if (const Effect* effect = style.effect) {
        const auto& [a, b, c, d] = effect->parameters;
        glUniform4f(program.params, a, b, c, d);
        glUniform1f(program.time, engine_.now() / 1s);
        glUniform2f(program.texel, 1.0 / style.texture->width, 1.0 / style.texture->height);
        Texture* second = effect->second_picture.get();
        on_gpu(second && !second->missing() ? second : nullptr).bind(GpuProgram::kSecondPicture);
    }

    std::vector<GLfloat> matrices;
    int unit = GpuProgram::kFirstMask;
    for (const auto& [texture, to_uv] : masks) {
        texture->bind(unit++);
        for (const Vec2 column : {to_uv.x_axis, to_uv.y_axis, to_uv.origin}) {
            matrices.insert(matrices.end(), {static_cast<GLfloat>(column.x), static_cast<GLfloat>(column.y), 0});
        }
    }
    if (!masks.empty())
        glUniformMatrix3fv(program.masks, static_cast<GLsizei>(masks.size()), GL_FALSE, matrices.data());

    style.texture->bind(GpuProgram::kPicture, style.repeats, style.smooth);
    (style.mixing == DrawList::Mixing::replace ? glDisable : glEnable)(GL_BLEND);
    glBlendFunc(style.mixing == DrawList::Mixing::multiply ? GL_DST_COLOR : GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Renderer::bind_target(GpuTexture* texture) const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_FRAMEBUFFER, texture ? framebuffer_ : 0);
    if (texture) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->name(), 0);
}

Bitmap Renderer::read(GpuTexture& texture) const {
    Bitmap picture = Bitmap::blank(texture.width, texture.height);
    bind_target(&texture);
    glReadPixels(0, 0, texture.width, texture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

}  // namespace nuffo
