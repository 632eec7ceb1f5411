/*
 * Sources and particle bursts each keep a playing flag and a start time, and sound commands also
 * go to the current AudioDevice when there is one. Sounds are timed by the realtime clock, bursts
 * by the scaled one. The pause flag and wake hook are shared by all sources.
 */
#include "engine/core/ObjectTree.h"
#include "engine/media/AudioSource.h"
#include "engine/media/ParticleSystem.h"
#include "engine/services/Current.h"

namespace henna {
namespace {
bool gPaused = false;
AudioSource::WakeHook gWakeHook = nullptr;
}  // namespace

void AudioSource::SetWakeHook(WakeHook hook) {
    gWakeHook = hook;
}

void AudioSource::Awake() {
    // Runs before the playOnAwake test, so a source the hook disables is refused by Play.
    if (gWakeHook) gWakeHook(*this);
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) return;  // a disabled source stays silent
    playing_ = true;
    startedAt_ = tree().time().realtime;
    ++playCount_;
    if (AudioDevice* d = Current<AudioDevice>::Get()) d->Play(*this);
}

void AudioSource::Stop() {
    // When OnDisable and OnDestroy both arrive, the second ends here without reaching the device.
    if (!playing_) return;
    playing_ = false;
    if (AudioDevice* d = Current<AudioDevice>::Get()) d->Stop(*this);
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    if (AudioDevice* d = Current<AudioDevice>::Get()) return d->IsPlaying(*this);
    // Without a device a one-shot counts as playing for the frame it started in.
    return loop || tree().time().realtime <= startedAt_;
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

void AudioListener::SetPause(bool paused) {
    gPaused = paused;
    if (AudioDevice* d = Current<AudioDevice>::Get()) d->SetPaused(paused);
}

bool AudioListener::paused() {
    return gPaused;
}

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    startedAt_ = tree().time().time;
    ++playCount_;
}

void ParticleSystem::Stop() {
    playing_ = false;
}

bool ParticleSystem::isPlaying() const {
    if (!playing_ || !isActiveAndEnabled()) return false;
    // playing_ stays set after a burst runs out, so age decides: with duration 1, age 0.5 plays
    // and 1.0 does not.
    return loop || age() < duration;
}

double ParticleSystem::age() const {
    return tree().time().time - startedAt_;
}

}  // namespace henna
