// Probe: a component that writes down every lifecycle call it gets, for engine tests.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

namespace henna::testing {

// Notes lifecycle and pointer callbacks as text in a journal the caller supplies, while updates
// and pointer drags only raise counters. Probes given the same journal add to it in call order, so
// a test can compare the order across objects, with the label telling them apart.
class Probe : public Component {
  public:
    explicit Probe(std::vector<std::string>* journal = nullptr, std::string label = "p")
        : journal_(journal), label_(std::move(label)) {}

    int value = 0;
    Ref<GameObject> target;

    template <class V>
    void visit(V& v) {
        v("value", value);
        v("target", target);
    }

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnPointerDown(const PointerEvent&) override { Note("Down"); }
    void OnPointerDrag(const PointerEvent&) override { ++drags; }
    void OnPointerUp(const PointerEvent&) override { Note("Up"); }
    void OnTriggerEnter2D(Collider2D& other) override {
        Note("Enter " + other.gameObject().name());
    }
    void Poke() { Note("Poke"); }
    void PokeWith(int n) { Note("Poke " + std::to_string(n)); }

    int updates = 0;
    int drags = 0;

  private:
    // With label "a", PokeWith(3) adds the entry "a.Poke 3".
    void Note(const std::string& what) {
        if (journal_) journal_->push_back(label_ + "." + what);
    }
    // Not owned: a non-null journal must outlive the probe, since OnDestroy writes to it too. With
    // null, notes are dropped but the counters still run.
    std::vector<std::string>* journal_;
    std::string label_;
};

}  // namespace henna::testing
