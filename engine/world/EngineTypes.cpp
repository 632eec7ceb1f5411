/*
 * Ties each engine component type to the name scene files use for it, and some member functions to
 * names as well. The names are plain strings, apart from the C++ identifiers, so renaming a class
 * leaves its string as it was, and changing a string affects the files that use it.
 */
#include "engine/world/EngineTypes.h"

#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderers.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PaintedImage.h"
#include "engine/ui/QuitOnly.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace henna {

void RegisterEngineComponents() {
    ComponentRegistry::Register<Image>("Image");
    ComponentRegistry::Register<PaintedImage>("PaintedImage");
    ComponentRegistry::Register<Text>("Text");
    // Click reached by name is the same function a pointer release runs, so it also does nothing
    // while the button isn't interactable.
    ComponentRegistry::Register<Button>("Button").Method("Click", &Button::Click);
    ComponentRegistry::Register<ScrollRect>("ScrollRect");
    ComponentRegistry::Register<QuitOnly>("QuitOnly");
    ComponentRegistry::Register<AudioSource>("AudioSource")
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
    ComponentRegistry::Register<ParticleSystem>("ParticleSystem")
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
    ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D");
    ComponentRegistry::Register<Rigidbody2D>("Rigidbody2D");
}

}  // namespace henna
