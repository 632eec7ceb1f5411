// Small steps the three level-framework scenes share: sounds, show/hide, coin text, and a
// checked read of a configured list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/media/AudioSource.h"
#include "engine/services/Log.h"
#include "engine/ui/Text.h"

namespace henna::game {

inline void Play(const Ref<AudioSource>& source) {
    if (AudioSource* s = source.get()) s->Play();
}

inline void Show(const Ref<GameObject>& object, bool visible) {
    if (GameObject* o = object.get()) o->SetActive(visible);
}

/// "000" for an empty or negative balance, else the number.
inline std::string CoinText(int32_t coins) {
    return coins <= 0 ? "000" : std::to_string(coins);
}

inline void SetText(const Ref<Text>& text, std::string value) {
    if (Text* t = text.get()) t->text = std::move(value);
}

/// The index to read from a list of `size` entries: `index` when it is inside, else 0 with a
/// warning naming `what` (a damaged save file or a scene edit must not crash the game).
/// Returns -1 when the list is empty.
inline int CheckedIndex(int index, std::size_t size, std::string_view what) {
    if (size == 0) return -1;
    if (index >= 0 && static_cast<std::size_t>(index) < size) return index;
    Log::Warning(std::string(what) + " " + std::to_string(index) + " is not in the list of " +
                 std::to_string(size) + "; using the first one");
    return 0;
}

}  // namespace henna::game
