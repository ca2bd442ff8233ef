#pragma once

#include <vector>

#include "platform/physics/collider.h"

namespace Platform {

/// Remembers which colliders are inside which triggers, and calls the trigger hooks as that changes.
/// Every entry is followed by one exit, which goes to whichever of the two objects still runs.
class TriggerContacts {
public:
    /// Two colliders that overlap.
    struct Contact {
        std::uint64_t Key = 0;  ///< Names the pair, and orders the reports.
        Ref<Collider> First, Second;
        bool HasEntered = false;
    };

    TriggerContacts();

    /// Notes an overlap of the present step.
    void Add(const Contact& contact) { found.push_back(contact); }
    /// Ends the step: reports the exits, then the entries and stays.
    void Report();
    /// Reports the exits of colliders that have stopped running, without waiting for the next step.
    void ReportStopped();

private:
    std::vector<Contact> known;  ///< Sorted by key.
    std::vector<Contact> found;
};

}  // namespace Platform
