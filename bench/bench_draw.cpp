// Cost of drawing one 1280 x 720 frame with SDL's software renderer: a game screen of 40 widgets (a dozen
// texts, the rest solids and sprites) with 20 scene sprites over it. Goal: under 3 ms a frame on a
// developer machine, and no texture made or uploaded while the picture's content stays the same.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backend/sdl/HeadlessSurface.h"
#include "engine/render/DrawList.h"

namespace {

using engine::Color;
using engine::render::DrawItem;
using engine::render::DrawKind;
using engine::render::DrawList;
using engine::render::HAlign;
using engine::render::PixelRect;
using engine::render::Sprite;
namespace fs = std::filesystem;

constexpr int kWidth = 1280, kHeight = 720;
constexpr int kPieces = 20;

// An assets folder holding our real sprites where they exist, and a drawn stand-in where not.
class BenchAssets {
  public:
    BenchAssets() : m_dir(fs::temp_directory_path() / ("snailbrain_bench_draw_" + std::to_string(getpid()))) {
        fs::create_directories(m_dir / "sprites");
    }
    ~BenchAssets() { fs::remove_all(m_dir); }

    const fs::path& dir() const { return m_dir; }

    const Sprite* Get(const std::string& name) {
        const fs::path real = fs::path(SNAILBRAIN_SOURCE_DIR) / "assets/sprites" / name;
        const fs::path copy = m_dir / "sprites" / name;
        if (!fs::exists(copy)) {
            std::error_code ec;
            if (!fs::copy_file(real, copy, ec)) std::ofstream(copy) << kStandIn;
        }
        m_sprites.push_back(std::make_unique<Sprite>(Sprite{"sprites/" + name, NativeSize(copy)}));
        return m_sprites.back().get();
    }

  private:
    static constexpr const char* kStandIn =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)"
        R"(<circle cx="50" cy="50" r="45" fill="#86c24a" stroke="#2d5016" stroke-width="6"/>)"
        R"(<path d="M25 55 Q50 15 75 55 Z" fill="#ffd3c6"/></svg>)";

    static engine::Vec2 NativeSize(const fs::path& svg) {
        std::ifstream in(svg);
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
        std::smatch w, h;
        const std::regex width(R"(width="([0-9.]+))"), height(R"(height="([0-9.]+))");
        if (!std::regex_search(s, w, width) || !std::regex_search(s, h, height)) return {100, 100};
        return {std::stof(w[1]), std::stof(h[1])};
    }

    fs::path m_dir;
    std::vector<std::unique_ptr<Sprite>> m_sprites;
};

DrawItem Solid(PixelRect rect, Color color, float degrees = 0) {
    DrawItem item;
    item.kind = DrawKind::Solid;
    item.rect = rect;
    item.color = color;
    item.rotationDegrees = degrees;
    return item;
}

DrawItem SpriteAt(const Sprite* sprite, PixelRect rect, float degrees = 0, Color tint = Color::White()) {
    DrawItem item;
    item.kind = DrawKind::Sprite;
    item.sprite = sprite;
    item.rect = rect;
    item.rotationDegrees = degrees;
    item.color = tint;
    return item;
}

DrawItem Text(std::string text, PixelRect rect, float pixels, bool bold = false,
              HAlign align = HAlign::Center) {
    DrawItem item;
    item.kind = DrawKind::Text;
    item.rect = rect;
    item.color = Color::FromBytes(40, 40, 60);
    item.text = std::move(text);
    item.fontPixels = pixels;
    item.bold = bold;
    item.hAlign = align;
    return item;
}

// A game screen as the engine would list it: background, bars, question, four answers, buttons, and
// the level's 20 pieces on top, `turnedPieces` of them at an angle.
DrawList GameScreen(BenchAssets& assets, int turnedPieces) {
    DrawList list{.width = kWidth, .height = kHeight, .clearColor = {0.1f, 0.1f, 0.15f, 1}, .items = {}};
    auto add = [&](DrawItem item) { list.items.push_back(std::move(item)); };

    // 28 solids and sprites of the user interface...
    add(SpriteAt(assets.Get("bg_game.svg"), {0, 0, kWidth, kHeight}));
    add(SpriteAt(assets.Get("border_top.svg"), {0, 0, kWidth, 96}));
    add(SpriteAt(assets.Get("border_bottom.svg"), {0, kHeight - 96, kWidth, 96}));
    add(Solid({0, 96, kWidth, 4}, {0, 0, 0, 0.25f}));
    add(SpriteAt(assets.Get("bar_back.svg"), {340, 30, 600, 36}));
    DrawItem fill = SpriteAt(assets.Get("bar_fill.svg"), {340, 30, 600, 36});
    fill.fillX = 0.37f;
    add(fill);
    add(SpriteAt(assets.Get("snail.svg"), {540, 10, 72, 52}));
    add(SpriteAt(assets.Get("icon_heart.svg"), {40, 24, 48, 48}));
    add(SpriteAt(assets.Get("button_round.svg"), {1100, 20, 64, 64}));
    add(SpriteAt(assets.Get("icon_pause.svg"), {1116, 36, 32, 32}));
    add(SpriteAt(assets.Get("button_round.svg"), {1180, 20, 64, 64}));
    add(SpriteAt(assets.Get("icon_hint.svg"), {1196, 36, 32, 32}));
    add(SpriteAt(assets.Get("panel.svg"), {190, 120, 900, 180}));
    for (int answer = 0; answer < 4; ++answer) {
        const float x = 190 + (answer % 2) * 460.0f, y = 420 + (answer / 2) * 110.0f;
        add(SpriteAt(assets.Get("button_wide.svg"), {x, y, 440, 90}));
        add(Solid({x + 12, y + 70, 416, 6}, {0, 0, 0, 0.15f}));
    }
    add(Solid({600, 330, 80, 60}, {1, 0.8f, 0.2f, 1}, 12));
    add(Solid({0, 620, kWidth, 4}, {1, 1, 1, 0.3f}));
    add(SpriteAt(assets.Get("icon_star.svg"), {60, 640, 40, 40}));
    add(SpriteAt(assets.Get("icon_sound_on.svg"), {1180, 640, 40, 40}));
    add(SpriteAt(assets.Get("icon_home.svg"), {1120, 640, 40, 40}));
    add(Solid({400, 650, 480, 30}, {1, 1, 1, 0.5f}));
    add(SpriteAt(assets.Get("badge.svg"), {100, 120, 72, 72}));

    // ...and a dozen texts.
    add(Text("Level 34", {100, 24, 200, 48}, 28, true, HAlign::Left));
    add(Text("999+", {90, 24, 120, 48}, 26, true));
    add(Text("Which of these animals is the slowest of them all? Look carefully before you tap.",
             {220, 140, 840, 140}, 30));
    const char* answers[] = {"The snail", "The turtle", "The sloth", "The garden gnome"};
    for (int answer = 0; answer < 4; ++answer) {
        add(Text(answers[answer], {190 + (answer % 2) * 460.0f, 420 + (answer / 2) * 110.0f, 440, 90}, 32,
                 true));
    }
    add(Text("Hint", {1170, 84, 84, 24}, 16));
    add(Text("Pause", {1090, 84, 84, 24}, 16));
    add(Text("Tap the right answer", {400, 650, 480, 30}, 20));
    add(Text("3 / 95", {960, 30, 120, 36}, 22, false, HAlign::Right));
    add(Text("Checkpoint at level 30", {40, 690, 400, 24}, 16, false, HAlign::Left));

    // 20 sprites of the level's scene; two are tinted (a paint level's colours) and the last fades in.
    const char* pieces[] = {"mascot.svg", "trophy.svg", "snail.svg", "icon_star.svg", "icon_heart.svg"};
    for (int piece = 0; piece < kPieces; ++piece) {
        const float size = 60.0f + static_cast<float>(piece % 5) * 20.0f;
        add(SpriteAt(assets.Get(pieces[piece % 5]),
                     {80.0f + static_cast<float>(piece) * 55.0f,
                      300.0f + static_cast<float>(piece % 3) * 30.0f, size, size},
                     piece < turnedPieces ? 20.0f + static_cast<float>(piece) * 7.0f : 0.0f,
                     piece == 5 || piece == 10 ? Color{1, 0.6f, 0.6f, 1} : Color::White()));
    }
    return list;
}

// Textures made and uploaded per frame since `before`: zero once the caches are warm.
void ReportTextureCounters(benchmark::State& state, const engine::sdl::DrawStats& before,
                           const engine::sdl::DrawStats& after) {
    const double created = double(after.total.texturesCreated - before.total.texturesCreated);
    const double uploads = double(after.total.textureUploads - before.total.textureUploads);
    state.counters["textures_created"] = benchmark::Counter(created, benchmark::Counter::kAvgIterations);
    state.counters["texture_uploads"] = benchmark::Counter(uploads, benchmark::Counter::kAvgIterations);
    state.counters["cached_textures"] = double(after.cachedTextures);
}

// A level being played: things move, turn and fade every frame, but nothing that needs a new texture.
// The argument is how many of the 20 pieces are turned (and keep turning); a typical level turns a few.
void BM_SoftwareFrame(benchmark::State& state) {
    BenchAssets assets;
    const int turned = static_cast<int>(state.range(0));
    DrawList list = GameScreen(assets, turned);
    engine::sdl::HeadlessSurface surface(kWidth, kHeight, assets.dir());
    surface.Draw(list);  // the first frame fills the caches
    const engine::sdl::DrawStats before = surface.stats();
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        list.items[6].rect.x = 540.0f + static_cast<float>(frame % 200);  // the snail crawls along the bar
        const std::size_t firstPiece = list.items.size() - kPieces;
        for (std::size_t i = firstPiece; i < firstPiece + static_cast<std::size_t>(turned); ++i) {
            list.items[i].rotationDegrees += 1;
        }
        list.items[firstPiece + kPieces - 1].color.a =
            0.5f + 0.05f * static_cast<float>(frame % 10);  // fading in
        surface.Draw(list);
    }
    ReportTextureCounters(state, before, surface.stats());
    state.counters["items"] = double(list.items.size());
}
BENCHMARK(BM_SoftwareFrame)->ArgName("turned")->Arg(3)->Arg(kPieces)->Unit(benchmark::kMillisecond);

// The same list again and again: must make and upload no texture at all.
void BM_UnchangedFrame(benchmark::State& state) {
    BenchAssets assets;
    const DrawList list = GameScreen(assets, 3);
    engine::sdl::HeadlessSurface surface(kWidth, kHeight, assets.dir());
    surface.Draw(list);
    const engine::sdl::DrawStats before = surface.stats();
    for (auto _ : state) surface.Draw(list);
    ReportTextureCounters(state, before, surface.stats());
    if (surface.stats().total.textureUploads != before.total.textureUploads) {
        state.SkipWithError("an unchanged frame uploaded textures");
    }
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMillisecond);

// The first frame of a screen: every sprite rasterised and every text rendered.
void BM_ColdFrame(benchmark::State& state) {
    BenchAssets assets;
    const DrawList list = GameScreen(assets, 3);
    for (auto _ : state) {
        engine::sdl::HeadlessSurface surface(kWidth, kHeight, assets.dir());
        surface.Draw(list);
        state.counters["textures_created"] = double(surface.stats().frame.texturesCreated);
    }
}
BENCHMARK(BM_ColdFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
