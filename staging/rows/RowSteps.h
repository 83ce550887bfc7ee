/*
 * Declares functions of one shape, taking the staging words by reference and returning nothing, so
 * that a LevelRow can hold them as plain function values beside a level number. A row lists
 * set-up, then check-out, then the optional per-step function. Since the three share one type, the
 * compiler accepts them in the wrong order, and only the names guard against a swap. What a set-up
 * starts or shows, its check-out has to stop or send away.
 */
#pragma once
// The set-up, check-out and per-step functions of the staging rows, written in the staging words,
// one file per range of level numbers; staging/LevelRows.cpp lists them in one table.
#include "staging/LevelRows.h"
#include "staging/StagingVocabulary.h"

namespace level_rows {

// The check-out of every level that shows one picture on piece 0: it leaves.
void ExitPiece0(Words&);

// Levels 1 to 26.
void SetUp1(Words&);  void CheckOut1(Words&);
void SetUp2(Words&);  void CheckOut2(Words&);
void SetUp3(Words&);  void CheckOut3(Words&);
void SetUp5(Words&);  void CheckOut5(Words&);
void SetUp6(Words&);  void CheckOut6(Words&);
void SetUp7(Words&);  void CheckOut7(Words&);  void EachStep7(Words&);
void SetUp9(Words&);  void CheckOut9(Words&);
void SetUp10(Words&); void CheckOut10(Words&);
void SetUp11(Words&); void CheckOut11(Words&);
void SetUp12(Words&); void CheckOut12(Words&);
void SetUp13(Words&); void CheckOut13(Words&);
void SetUp15(Words&); void CheckOut15(Words&);
void SetUp17(Words&); void CheckOut17(Words&);
void SetUp18(Words&); void CheckOut18(Words&);
void SetUp19(Words&); void CheckOut19(Words&);
void SetUp20(Words&); void CheckOut20(Words&);
void SetUp21(Words&); void CheckOut21(Words&);
void SetUp22(Words&); void CheckOut22(Words&);
void SetUp23(Words&); void CheckOut23(Words&); void EachStep23(Words&);
// Level 24 has no check-out of its own declared beside its set-up.
void SetUp24(Words&);
void SetUp25(Words&); void CheckOut25(Words&); void EachStep25(Words&);
void SetUp26(Words&); void CheckOut26(Words&); void EachStep26(Words&);

// Levels 27 to 58.
void SetUp28(Words&); void CheckOut28(Words&);
void SetUp29(Words&); void CheckOut29(Words&);
void SetUp32(Words&); void CheckOut32(Words&);
void SetUp33(Words&); void CheckOut33(Words&);
void SetUp34(Words&); void CheckOut34(Words&);
void SetUp35(Words&); void CheckOut35(Words&);
void SetUp36(Words&); void CheckOut36(Words&);
void SetUp37(Words&); void CheckOut37(Words&);
void SetUp38(Words&); void CheckOut38(Words&);
void SetUp39(Words&); void CheckOut39(Words&);
void SetUp40(Words&); void CheckOut40(Words&);
void SetUp41(Words&); void CheckOut41(Words&);
void SetUp42(Words&); void CheckOut42(Words&);
void SetUp43(Words&); void CheckOut43(Words&);
// Level 44 stages nothing through a set-up here; it is only watched on every step.
void EachStep44(Words&);
void SetUp45(Words&); void CheckOut45(Words&);
void SetUp46(Words&); void CheckOut46(Words&);
void SetUp47(Words&); void CheckOut47(Words&);
void SetUp48(Words&); void CheckOut48(Words&);
void SetUp49(Words&); void CheckOut49(Words&);
void SetUp51(Words&); void CheckOut51(Words&);
void SetUp52(Words&); void CheckOut52(Words&);
void SetUp53(Words&); void CheckOut53(Words&);
void SetUp54(Words&); void CheckOut54(Words&);
void SetUp55(Words&); void CheckOut55(Words&);
void SetUp56(Words&); void CheckOut56(Words&);
void SetUp57(Words&); void CheckOut57(Words&);
void SetUp58(Words&); void CheckOut58(Words&);

// Levels 59 to 95.
void SetUp59(Words&); void CheckOut59(Words&);
void SetUp60(Words&); void CheckOut60(Words&);
void SetUp62(Words&); void CheckOut62(Words&);
// The step function answers 0 once the game has been sent to the background. The check-out then
// forgets that flag, which would otherwise outlive the level.
void SetUp64(Words&); void CheckOut64(Words&); void EachStep64(Words&);
void SetUp65(Words&); void CheckOut65(Words&);
void SetUp66(Words&); void CheckOut66(Words&);
void SetUp67(Words&); void CheckOut67(Words&);
void SetUp68(Words&); void CheckOut68(Words&);
void SetUp69(Words&); void CheckOut69(Words&);
void SetUp70(Words&); void CheckOut70(Words&);
void SetUp71(Words&); void CheckOut71(Words&);
void SetUp72(Words&); void CheckOut72(Words&);
void SetUp73(Words&); void CheckOut73(Words&);
void SetUp74(Words&); void CheckOut74(Words&);
// The set-up stops the level's sequence and resets the pieces before it starts the sequence, so a
// repeated set-up begins afresh.
void SetUp75(Words&); void CheckOut75(Words&);
void SetUp77(Words&); void CheckOut77(Words&);
// These one-picture levels have no check-out of their own: their rows name ExitPiece0, which fits
// because their set-ups use piece 0 alone.
void SetUp78(Words&); void SetUp79(Words&); void SetUp80(Words&); void SetUp81(Words&);
void SetUp82(Words&); void SetUp83(Words&); void SetUp84(Words&); void SetUp85(Words&);
void SetUp86(Words&); void SetUp87(Words&); void SetUp88(Words&); void SetUp90(Words&);
void SetUp91(Words&); void SetUp92(Words&);
// Goes in the fourth place of level 85's row, after ExitPiece0, and gives the answer -1 when the
// back key is down.
void EachStep85(Words&);
// Both work on pieces 1 to 3 and leave piece 0 alone, so ExitPiece0 cannot stand in for this
// check-out.
void SetUp89(Words&); void CheckOut89(Words&);
void SetUp95(Words&); void CheckOut95(Words&);

}  // namespace level_rows
