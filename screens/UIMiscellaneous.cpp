/*
 * Sets the stored checkpoint to 0 and announces it; the write happens even when no sound player or
 * notice is assigned.
 */
#include "screens/UIMiscellaneous.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "flow/StoredPreferences.h"
#include "screens/SoundPlayer.h"

void UIMiscellaneous::ResetCheckpoint() {
    if (m_soundPlayer) m_soundPlayer->playSound(2);
    stored::Write(scene(), "checkpoint", 0);
    if (m_resetNotice) m_resetNotice->SetActive(true);
    if (m_resetNoticeAnimation) m_resetNoticeAnimation->Play("ResetNotice");
}
