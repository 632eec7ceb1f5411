// Mesh renderers and their materials: named texture slots on a model's surfaces.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace henna {

/// A material instance: a name and texture slots ("_MainTex" -> texture name).
struct Material {
    std::string name;
    std::map<std::string, std::string> textures;

    template <class V>
    void visit(V& v) {
        v("name", name);
        v("mainTexture", textures["_MainTex"]);
    }
};

/// A plain mesh renderer with its own material instances.
class MeshRenderer : public Component {
  public:
    std::vector<Material> materials;

    template <class V>
    void visit(V& v) {
        v("materials", materials);
    }
};

/// A skinned mesh renderer (an animated character body) with its own material instances.
class SkinnedMeshRenderer final : public MeshRenderer {};

}  // namespace henna
