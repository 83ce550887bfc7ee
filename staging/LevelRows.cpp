#include "staging/LevelRows.h"

#include <algorithm>
#include <array>

#include "staging/rows/RowSteps.h"

namespace level_rows {

namespace {

// One row per level number that stages something or is watched on every step, by rising number.
constexpr std::array kRows{
    LevelRow{1, SetUp1, CheckOut1},
    LevelRow{2, SetUp2, CheckOut2},
    LevelRow{3, SetUp3, CheckOut3},
    LevelRow{5, SetUp5, CheckOut5},
    LevelRow{6, SetUp6, CheckOut6},
    LevelRow{7, SetUp7, CheckOut7, EachStep7},
    LevelRow{9, SetUp9, CheckOut9},
    LevelRow{10, SetUp10, CheckOut10},
    LevelRow{11, SetUp11, CheckOut11},
    LevelRow{12, SetUp12, CheckOut12},
    LevelRow{13, SetUp13, CheckOut13},
    LevelRow{15, SetUp15, CheckOut15},
    LevelRow{17, SetUp17, CheckOut17},
    LevelRow{18, SetUp18, CheckOut18},
    LevelRow{19, SetUp19, CheckOut19},
    LevelRow{20, SetUp20, CheckOut20},
    LevelRow{21, SetUp21, CheckOut21},
    LevelRow{22, SetUp22, CheckOut22},
    LevelRow{23, SetUp23, CheckOut23, EachStep23},
    LevelRow{24, SetUp24, nullptr},
    LevelRow{25, SetUp25, CheckOut25, EachStep25},
    LevelRow{26, SetUp26, CheckOut26, EachStep26},
    LevelRow{28, SetUp28, CheckOut28},
    LevelRow{29, SetUp29, CheckOut29},
    LevelRow{32, SetUp32, CheckOut32},
    LevelRow{33, SetUp33, CheckOut33},
    LevelRow{34, SetUp34, CheckOut34},
    LevelRow{35, SetUp35, CheckOut35},
    LevelRow{36, SetUp36, CheckOut36},
    LevelRow{37, SetUp37, CheckOut37},
    LevelRow{38, SetUp38, CheckOut38},
    LevelRow{39, SetUp39, CheckOut39},
    LevelRow{40, SetUp40, CheckOut40},
    LevelRow{41, SetUp41, CheckOut41},
    LevelRow{42, SetUp42, CheckOut42},
    LevelRow{43, SetUp43, CheckOut43},
    LevelRow{44, nullptr, nullptr, EachStep44},
    LevelRow{45, SetUp45, CheckOut45},
    LevelRow{46, SetUp46, CheckOut46},
    LevelRow{47, SetUp47, CheckOut47},
    LevelRow{48, SetUp48, CheckOut48},
    LevelRow{49, SetUp49, CheckOut49},
    LevelRow{51, SetUp51, CheckOut51},
    LevelRow{52, SetUp52, CheckOut52},
    LevelRow{53, SetUp53, CheckOut53},
    LevelRow{54, SetUp54, CheckOut54},
    LevelRow{55, SetUp55, CheckOut55},
    LevelRow{56, SetUp56, CheckOut56},
    LevelRow{57, SetUp57, CheckOut57},
    LevelRow{58, SetUp58, CheckOut58},
    LevelRow{59, SetUp59, CheckOut59},
    LevelRow{60, SetUp60, CheckOut60},
    LevelRow{62, SetUp62, CheckOut62},
    LevelRow{64, SetUp64, CheckOut64, EachStep64},
    LevelRow{65, SetUp65, CheckOut65},
    LevelRow{66, SetUp66, CheckOut66},
    LevelRow{67, SetUp67, CheckOut67},
    LevelRow{68, SetUp68, CheckOut68},
    LevelRow{69, SetUp69, CheckOut69},
    LevelRow{70, SetUp70, CheckOut70},
    LevelRow{71, SetUp71, CheckOut71},
    LevelRow{72, SetUp72, CheckOut72},
    LevelRow{73, SetUp73, CheckOut73},
    LevelRow{74, SetUp74, CheckOut74},
    LevelRow{75, SetUp75, CheckOut75},
    LevelRow{77, SetUp77, CheckOut77},
    LevelRow{78, SetUp78, ExitPiece0},
    LevelRow{79, SetUp79, ExitPiece0},
    LevelRow{80, SetUp80, ExitPiece0},
    LevelRow{81, SetUp81, ExitPiece0},
    LevelRow{82, SetUp82, ExitPiece0},
    LevelRow{83, SetUp83, ExitPiece0},
    LevelRow{84, SetUp84, ExitPiece0},
    LevelRow{85, SetUp85, ExitPiece0, EachStep85},
    LevelRow{86, SetUp86, ExitPiece0},
    LevelRow{87, SetUp87, ExitPiece0},
    LevelRow{88, SetUp88, ExitPiece0},
    LevelRow{89, SetUp89, CheckOut89},
    LevelRow{90, SetUp90, ExitPiece0},
    LevelRow{91, SetUp91, ExitPiece0},
    LevelRow{92, SetUp92, ExitPiece0},
    LevelRow{95, SetUp95, CheckOut95},
};

static_assert(std::is_sorted(kRows.begin(), kRows.end(),
                             [](const LevelRow& a, const LevelRow& b) { return a.number < b.number; }));

}  // namespace

std::span<const LevelRow> All() { return kRows; }

const LevelRow* Find(int number) {
    const auto it = std::lower_bound(kRows.begin(), kRows.end(), number,
                                     [](const LevelRow& row, int n) { return row.number < n; });
    return it != kRows.end() && it->number == number ? &*it : nullptr;
}

}  // namespace level_rows
