/*
 * Turns the difference between the last step's overlaps and this step's into enter, stay and exit
 * hooks. Add fills found; Report sorts it, compares it with known and swaps the two. HasEntered
 * tells whether a pair has had its entry and is still owed an exit.
 */
#include "platform/physics/trigger_contacts.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

namespace Platform {
namespace {

using Contact = TriggerContacts::Contact;
using Hook = void (Component::*)(Collider&);

constexpr std::size_t kUsualContacts = 1024;

bool BothRun(const Contact& contact) {
    return contact.First && contact.Second && contact.First->IsRunning() && contact.Second->IsRunning();
}

void Tell(const SceneObject& object, Hook hook, Collider& other) {
    // The count is taken before the first hook, so components added meanwhile are not told this
    // time.
    const bool isStay = hook == &Component::OnTriggerStay;
    // By index, because a hook may add components.
    for (std::size_t i = 0, count = object.Components().size(); i < count; ++i) {
        Component& component = *object.Components()[i];
        if (!component.IsRunning() || (isStay && !component.GetType().HasTriggerStay)) continue;
        Guarded([&] { (component.*hook)(other); });
    }
}

void TellBoth(const Contact& contact, Hook hook) {
    if (!contact.First || !contact.Second) return;
    Tell(contact.First->Object(), hook, *contact.Second);
    Tell(contact.Second->Object(), hook, *contact.First);
}

}  // namespace

TriggerContacts::TriggerContacts() {
    known.reserve(kUsualContacts);
    found.reserve(kUsualContacts);
}

void TriggerContacts::Report() {
    std::ranges::sort(found, {}, &Contact::Key);
    // Both lists are sorted, so one pass matches them: with 2 and 5 known and 5 and 7 found, 2
    // exits, 5 stays and 7 enters.
    auto match = found.begin();
    for (const Contact& contact : known) {
        if (!contact.HasEntered) continue;
        while (match != found.end() && match->Key < contact.Key) ++match;
        if (match != found.end() && match->Key == contact.Key) {
            match->HasEntered = true;
        } else {
            TellBoth(contact, &Component::OnTriggerExit);
        }
    }
    known.swap(found);
    found.clear();

    for (Contact& contact : known) {
        if (!BothRun(contact)) continue;  // An earlier hook switched one of them off.
        // Marked before the hook runs, so that if the hook stops one of the two, ReportStopped
        // already finds an exit due.
        const bool wasInside = std::exchange(contact.HasEntered, true);
        TellBoth(contact, wasInside ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

void TriggerContacts::ReportStopped() {
    // An exit hook may stop a collider whose contacts were passed already.
    for (bool hasReported = true; std::exchange(hasReported, false);) {
        for (Contact& contact : known) {
            if (!contact.HasEntered || BothRun(contact)) continue;
            // Cleared before the hooks, so a nested call cannot report the same exit twice.
            contact.HasEntered = false;
            TellBoth(contact, &Component::OnTriggerExit);
            hasReported = true;
        }
    }
}

}  // namespace Platform
