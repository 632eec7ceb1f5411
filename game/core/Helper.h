// Helper: small operations on scene objects shared by several scenes.
#pragma once

#include <string>

namespace henna {
class GameObject;
}

namespace henna::game {

class Helper {
  public:
    /// Puts `refTextures` into the "_MainTex" slot of every material whose name contains
    /// "_Body", on the skinned and then the plain mesh renderers of `refObject` and its active
    /// descendants. Only the renderers' own material instances change. Null object: nothing.
    static void SetTextures(GameObject* refObject, const std::string& refTextures);
};

}  // namespace henna::game
