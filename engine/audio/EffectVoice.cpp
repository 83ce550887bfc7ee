#include "engine/audio/EffectVoice.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

void EffectVoice::Start(std::vector<int16_t> samples) {
    m_samples = std::move(samples);
    m_position = 0;
}

void EffectVoice::Stop() {
    m_samples.clear();
    m_position = 0;
}

void EffectVoice::Fill(int16_t* out, std::size_t count) {
    const std::size_t sounding = std::min(count, m_samples.size() - m_position);
    const int16_t* from = m_samples.data() + m_position;
    if (m_volume >= 1.0f) {
        std::copy(from, from + sounding, out);
    } else {
        // At most full scale in, so a volume below 1 can never leave the 16-bit range.
        for (std::size_t i = 0; i < sounding; ++i)
            out[i] = static_cast<int16_t>(std::lrint(static_cast<float>(from[i]) * m_volume));
    }
    std::fill(out + sounding, out + count, int16_t{0});
    m_position += sounding;
}

}  // namespace engine
