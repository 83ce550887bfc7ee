// Measures every text the game draws against what is behind it, on every screen and all 95 levels, at
// both of the player's text sizes, and writes the table:
//
//   contrast [--out DIR] [--assets DIR]     (default out/contrast and the game's own assets)
//
// Each stop's frame is drawn twice off screen, as it is and with every text left out. The pixels where
// a text changes the picture are its glyphs (the draw list says where each text lies); the strongest of
// them, where the glyph covers the pixel whole (nine tenths of the strongest change), give one contrast ratio
// each, the text's colour as drawn against the same pixel without the text, and the text's figure is the
// lowest tenth of those. A text needs 4.5:1, a large title 3:1 (large as the web's guidelines say: 24 CSS
// pixels, or 18.66 bold, on a phone of 640 x 360 CSS pixels, where the game's 1280 x 720 canvas units are
// half a pixel). A text behind a pop-up's veil or a panel is not read at that moment and is left out. Exit
// status 1 when a text is below its ratio.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/automation/ScriptConsole.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/runtime/Runtime.h"
#include "scene/ConsoleCommands.h"
#include "scene/StartGame.h"
#include "screens/UIController.h"
#include "tools/colour/ColourMath.h"

namespace {

using engine::render::DrawItem;
using engine::render::DrawKind;
using engine::render::DrawList;

struct Row {
    std::string stop;
    bool largeText = false;
    std::string text;
    float units = 0;  // font size in canvas units
    bool bold = false;
    double ratio = 0;
    double needed = 0;
    std::size_t pixels = 0;
};

colour::Rgb Rgb(const engine::Color& c) { return {c.r, c.g, c.b}; }

float Difference(const engine::Color& a, const engine::Color& b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

bool Covers(const engine::render::PixelRect& over, const engine::render::PixelRect& r) {
    return over.x <= r.x && over.y <= r.y && over.x + over.w >= r.x + r.w && over.y + over.h >= r.y + r.h;
}

// A text is behind a veil or a panel drawn after it over all of its rectangle.
bool Covered(const DrawList& list, std::size_t index) {
    const DrawItem& text = list.items[index];
    for (std::size_t j = index + 1; j < list.items.size(); ++j) {
        const DrawItem& item = list.items[j];
        if (item.kind == DrawKind::Text || item.color.a < 0.5f || item.rotationDegrees != 0) continue;
        if (Covers(item.rect, text.rect)) return true;
    }
    return false;
}

std::string Excerpt(const std::string& text) {
    std::string out;
    for (const char c : text) out += (c == '\n' || c == '|') ? ' ' : c;
    return out.size() > 48 ? out.substr(0, 45) + "..." : out;
}

class Measurer {
  public:
    Measurer(engine::Runtime& runtime, bool largeText, std::vector<Row>& rows)
        : m_runtime(runtime), m_largeText(largeText), m_rows(rows) {}

    void Measure(const std::string& stop) {
        const DrawList shown = m_runtime.BuildDrawList();
        DrawList without = shown;
        for (DrawItem& item : without.items)
            if (item.kind == DrawKind::Text) item.color.a = 0;
        const int w = shown.width, h = shown.height;
        std::vector<std::size_t> texts;
        for (std::size_t i = 0; i < shown.items.size(); ++i)
            if (shown.items[i].kind == DrawKind::Text && shown.items[i].color.a > 0.05f && !Covered(shown, i))
                texts.push_back(i);
        if (texts.empty()) return;
        // Both pictures, read where the texts lie.
        std::vector<std::vector<engine::Color>> with(texts.size()), behind(texts.size());
        std::vector<Box> boxes;
        for (const std::size_t i : texts) boxes.push_back(BoxOf(shown.items[i], w, h));
        const engine::OffscreenSurface& first = m_runtime.DrawOffScreen(shown);
        for (std::size_t t = 0; t < texts.size(); ++t) Read(first, boxes[t], with[t]);
        const engine::OffscreenSurface& second = m_runtime.DrawOffScreen(without);
        for (std::size_t t = 0; t < texts.size(); ++t) Read(second, boxes[t], behind[t]);

        for (std::size_t t = 0; t < texts.size(); ++t) {
            const DrawItem& item = shown.items[texts[t]];
            float strongest = 0;
            for (std::size_t p = 0; p < with[t].size(); ++p)
                strongest = std::max(strongest, Difference(with[t][p], behind[t][p]));
            if (strongest < 0.02f) continue;  // nothing of it shows
            std::vector<double> ratios;
            for (std::size_t p = 0; p < with[t].size(); ++p)
                if (Difference(with[t][p], behind[t][p]) >= 0.9f * strongest)
                    ratios.push_back(colour::ContrastRatio(Rgb(with[t][p]), Rgb(behind[t][p])));
            std::sort(ratios.begin(), ratios.end());
            const float units = item.fontPixels * 720.0f / static_cast<float>(h);
            // Half a CSS pixel a canvas unit: large is 48 units, or 37.3 bold. A text that shrinks to fit
            // may be drawn smaller than its size: never taken as large.
            const bool large = !item.bestFit && (units >= 48 || (item.bold && units >= 37.3f));
            m_rows.push_back({stop, m_largeText, Excerpt(item.text), units, item.bold,
                              ratios[ratios.size() / 10], large ? 3.0 : 4.5, ratios.size()});
        }
    }

  private:
    struct Box {
        int x0, y0, x1, y1;
    };
    static Box BoxOf(const DrawItem& item, int w, int h) {
        float x = item.rect.x, y = item.rect.y, bw = item.rect.w, bh = item.rect.h;
        if (item.rotationDegrees != 0) {  // a turned text lies within the circle about its rectangle
            const float r = std::hypot(bw, bh) / 2;
            x += bw / 2 - r, y += bh / 2 - r, bw = bh = 2 * r;
        }
        return {std::clamp(static_cast<int>(x), 0, w), std::clamp(static_cast<int>(y), 0, h),
                std::clamp(static_cast<int>(std::ceil(x + bw)), 0, w),
                std::clamp(static_cast<int>(std::ceil(y + bh)), 0, h)};
    }
    static void Read(const engine::OffscreenSurface& surface, const Box& box,
                     std::vector<engine::Color>& out) {
        for (int y = box.y0; y < box.y1; ++y)
            for (int x = box.x0; x < box.x1; ++x) out.push_back(surface.ReadPixel(x, y));
    }

    engine::Runtime& m_runtime;
    bool m_largeText;
    std::vector<Row>& m_rows;
};

// One pass over every screen and level at one text size.
bool Pass(const std::filesystem::path& assets, bool largeText, std::vector<Row>& rows) {
    const std::filesystem::path prefs = std::filesystem::temp_directory_path() /
                                        ("snailbrain-contrast-" + std::to_string(largeText) + ".txt");
    std::filesystem::remove(prefs);
    // Some progress, so that Continue and reached badges show too.
    std::ofstream(prefs) << "vok_reach_level=12\n" << (largeText ? "vok_text_size=1\n" : "");
    engine::RuntimeOptions options = GameOptions();
    options.headless = true;
    options.assetsDir = assets;
    options.preferencesFile = prefs;
    options.seed = 1;
    std::unique_ptr<engine::Runtime> runtime;
    try {
        runtime = StartGame(options, std::make_unique<engine::sdl::SdlBackend>());
    } catch (const std::exception& error) {
        std::cerr << "contrast: " << error.what() << "\n";
        return false;
    }
    std::ostringstream out, err;
    engine::ScriptConsole console(*runtime, out, err);
    AddGameCommands(console);
    Measurer measurer(*runtime, largeText, rows);
    const auto run = [&console](const std::string& lines) {
        std::istringstream in(lines);
        for (std::string line; std::getline(in, line);) console.RunLine(line);
    };
    UIController& ui = *console.Resolve("UIController", true).GetComponent<UIController>();
    try {
        run("wait 1.9");
        measurer.Measure("menu");
        run("tap SettingsButton\nwait 0.5");
        measurer.Measure("settings");
        run("tap ResetCheckpointButton\nwait 0.3");
        measurer.Measure("settings, the reset done");
        run("tap SettingsGlobal/Panel/CloseButton\nwait 0.8\ntap LevelsButton\nwait 0.6");
        measurer.Measure("level select");
        run("key back\nwait 0.8\ntap PlayButton\nwait 0.8");
        for (int n = 1; n <= 95; ++n) {
            run("goto " + std::to_string(n) + "\nwait 0.6");
            measurer.Measure("level " + std::to_string(n));
        }
        run("goto 12\nwait 0.5\ntap PauseHomeButton\nwait 0.4");
        measurer.Measure("pause");
        run("tap ResumeButton\nwait 0.4\ntap HintButton\nwait 0.4");
        measurer.Measure("hint");
        run("tap HintPopUp/Panel/CloseButton\nwait 0.4\ntap SecondAnswer\nwait 0.3");
        measurer.Measure("lost-life banner");
        run("wait 0.6\ntap FirstAnswer\nwait 0.3");
        measurer.Measure("level-won banner");
        run("wait 1\ngoto 30\nwait 0.3");
        measurer.Measure("checkpoint banner");
        ui.UIGameOver(true);
        run("wait 0.6");
        measurer.Measure("game over");
        ui.UIGameOver(false);
        ui.UIVictory(true);
        run("wait 1");
        measurer.Measure("victory");
    } catch (const engine::ScriptConsole::Failure& failure) {
        std::cerr << "contrast: " << failure.message << "\n" << err.str();
        return false;
    }
    runtime.reset();
    std::filesystem::remove(prefs);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out = "out/contrast",
                          assets = std::filesystem::path(SNAILBRAIN_SOURCE_DIR) / "assets";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--out" || arg == "--assets") && i + 1 < argc) {
            (arg == "--out" ? out : assets) = argv[++i];
        } else {
            std::cerr << "usage: contrast [--out DIR] [--assets DIR]\n";
            return 2;
        }
    }
    std::vector<Row> rows;
    for (const bool large : {false, true})
        if (!Pass(assets, large, rows)) return 2;

    std::filesystem::create_directories(out);
    std::ofstream all(out / "contrast.tsv");
    all << "stop\ttext size\ttext\tunits\tbold\tratio\tneeded\tpixels\n";
    for (const Row& r : rows)
        all << r.stop << '\t' << (r.largeText ? "large" : "normal") << '\t' << r.text << '\t' << r.units
            << '\t' << r.bold << '\t' << r.ratio << '\t' << r.needed << '\t' << r.pixels << '\n';

    // The table: one row for each stop and size, its weakest text (by the margin over its need).
    std::ofstream table(out / "contrast.md");
    table
        << "| Stop | Text size | Texts | Weakest text | Ratio | Needed | |\n|---|---|---|---|---|---|---|\n";
    std::size_t failing = 0;
    for (std::size_t i = 0; i < rows.size();) {
        std::size_t j = i, weakest = i, count = 0;
        for (; j < rows.size() && rows[j].stop == rows[i].stop && rows[j].largeText == rows[i].largeText;
             ++j) {
            ++count;
            if (rows[j].ratio / rows[j].needed < rows[weakest].ratio / rows[weakest].needed) weakest = j;
            if (rows[j].ratio < rows[j].needed) {
                ++failing;
                std::cout << "contrast: " << rows[j].stop << " (" << (rows[j].largeText ? "large" : "normal")
                          << " text): \"" << rows[j].text << "\" is " << rows[j].ratio << ":1, needs "
                          << rows[j].needed << ":1\n";
            }
        }
        const Row& w = rows[weakest];
        char ratio[32];
        std::snprintf(ratio, sizeof ratio, "%.2f", w.ratio);
        table << "| " << w.stop << " | " << (w.largeText ? "large" : "normal") << " | " << count << " | "
              << w.text << " | " << ratio << " | " << w.needed << " | "
              << (w.ratio >= w.needed ? "ok" : "LOW") << " |\n";
        i = j;
    }
    std::cout << "contrast: " << rows.size() << " texts measured, " << failing << " below their ratio; "
              << (out / "contrast.md").string() << "\n";
    return failing == 0 ? 0 : 1;
}
