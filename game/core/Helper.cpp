// Helper: dressing a character model in a texture.
#include "game/core/Helper.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/media/Renderers.h"

namespace henna::game {
namespace {

void SetBodyTexture(MeshRenderer& renderer, const std::string& texture) {
    for (Material& material : renderer.materials) {
        if (material.name.find("_Body") != std::string::npos) {
            material.textures["_MainTex"] = texture;
        }
    }
}

}  // namespace

void Helper::SetTextures(GameObject* refObject, const std::string& refTextures) {
    if (!refObject) return;
    std::vector<SkinnedMeshRenderer*> skinned;
    refObject->GetComponentsInChildren(skinned);
    for (SkinnedMeshRenderer* renderer : skinned)
        SetBodyTexture(*renderer, refTextures);

    std::vector<MeshRenderer*> meshes;
    refObject->GetComponentsInChildren(meshes);
    for (MeshRenderer* renderer : meshes) {
        // Skinned renderers are mesh renderers too; they were done above.
        if (dynamic_cast<SkinnedMeshRenderer*>(renderer)) continue;
        SetBodyTexture(*renderer, refTextures);
    }
}

}  // namespace henna::game
