/*
 * Keeps the table that ties a sprite index to a picture file, and turns it into sprites through
 * the scene's sprite library. Load walks the list from Files in order, so both vectors share one
 * numbering: a position in one is the same picture in the other.
 */
#include "scene/LevelSprites.h"

#include <string>

#include "engine/render/SpriteLibrary.h"

namespace level_sprites {

// The list is built at the first call and lasts until the program ends, so callers may hold on to
// the reference and the names in it.
const std::vector<const char*>& Files() {
    // An entry's index is its position here; the number in the file name and the one in the
    // trailing comment are for the reader and are never parsed. An entry put in or taken out
    // midway shifts every later sprite, so new pictures belong at the end.
    static const std::vector<const char*> files{
        "s00_tiny_snail.svg",         // 0
        "s01_mouse.svg",              // 1
        "s02_key.svg",                // 2
        "s03_chest.svg",              // 3
        "s04_coin.svg",               // 4
        "s05_candle.svg",             // 5
        "s06_wall_clock.svg",         // 6
        "s07_chicken.svg",            // 7
        "s08_big_snail.svg",          // 8
        "s09_log.svg",                // 9
        "s10_leaky_jug.svg",          // 10
        "s11_full_glass.svg",         // 11
        "s12_gold_coins.svg",         // 12
        "s13_rainbow.svg",            // 13
        "s14_gold_star.svg",          // 14
        "s15_crayon.svg",             // 15
        "s16_test_paper.svg",         // 16
        "s17_apple_tree.svg",         // 17
        "s18_die_four.svg",           // 18
        "s19_die_one.svg",            // 19
        "s20_die_two.svg",            // 20
        "s21_die_three.svg",          // 21
        "s22_tictactoe.svg",          // 22
        "s23_win_line.svg",           // 23
        "s24_ring.svg",               // 24
        "s25_die_five.svg",           // 25
        "s26_safe.svg",               // 26
        "s27_magnifier.svg",          // 27
        "s28_rooster.svg",            // 28
        "s29_empty_nest.svg",         // 29
        "s30_hourglass.svg",          // 30
        "s31_alarm_clock.svg",        // 31
        "s32_stopwatch.svg",          // 32
        "s33_calendar.svg",           // 33
        "s34_forest.svg",             // 34
        "s35_two_snails_leaf.svg",    // 35
        "s36_cake_17.svg",            // 36
        "s37_sleeping_baby.svg",      // 37
        "s38_light_bulb.svg",         // 38
        "s39_pencil.svg",             // 39
        "s40_bread.svg",              // 40
        "s41_cheese.svg",             // 41
        "s42_calculator.svg",         // 42
        "s43_girl_in_blue.svg",       // 43
        "s44_black_cat.svg",          // 44
        "s45_penguin.svg",            // 45
        "s46_bat.svg",                // 46
        "s47_duck.svg",               // 47
        "s48_tired_snail.svg",        // 48
        "s49_puppy.svg",              // 49
        "s50_kennel.svg",             // 50
        "s51_two_books.svg",          // 51
        "s52_sock_drawer.svg",        // 52
        "s53_dead_end.svg",           // 53
        "s54_grid_3x3.svg",           // 54
        "s55_equal_lines.svg",        // 55
        "s56_caterpillar.svg",        // 56
        "s57_hot_air_balloon.svg",    // 57
        "s58_traffic_jam.svg",        // 58
        "s59_bikes.svg",              // 59
        "s60_farmyard.svg",           // 60
        "s61_mirror_clock.svg",       // 61
        "s62_pizza.svg",              // 62
        "s63_web.svg",                // 63
        "s64_fly.svg",                // 64
        "s65_spider.svg",             // 65
        "s66_hourglass_run_out.svg",  // 66
        "s67_baby_mouse.svg",         // 67
    };
    return files;
}

// Returns a new vector of pointers handed out by the library. It is empty when the scene has no
// sprite library, so that service must be set before the controllers are built, or the staging
// gets no pictures.
std::vector<const engine::render::Sprite*> Load(engine::Scene& scene) {
    std::vector<const engine::render::Sprite*> sprites;
    engine::SpriteLibrary* library = scene.GetService<engine::SpriteLibrary>();
    if (!library) return sprites;
    // Index 3 asks for "sprites/levels/s03_chest.svg". Each result is stored as it comes, with no
    // entry skipped, which keeps the indexes in step with Files. The folder is made a std::string
    // first because two C strings cannot be joined with +.
    for (const char* file : Files()) sprites.push_back(library->Get(std::string(kFolder) + file));
    return sprites;
}

}  // namespace level_sprites
