#include "screens/UIMiscellaneous.h"

#include "flow/StoredPreferences.h"
#include "screens/SoundPlayer.h"

void UIMiscellaneous::ResetCheckpoint() {
    if (m_soundPlayer) m_soundPlayer->playSound(2);
    stored::Write(scene(), "checkpoint", 0);
}
