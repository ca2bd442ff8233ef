#pragma once

#include <span>
#include <vector>

#include "platform/scene/engine.h"

namespace Platform {

/// The running components of class `T`, which join when they are enabled and leave when they are disabled.
/// Their order is arbitrary, but the same in every run.
template <class T>
class Roster {
public:
    /// A component's place in the roster.
    class Seat {
    public:
        void Take(T& member) {
            Roster& roster = Engine::Local<Roster>();
            place = roster.members.size();
            roster.members.push_back(&member);
            roster.seats.push_back(this);
        }
        void Leave() const {
            Roster& roster = Engine::Local<Roster>();
            roster.members[place] = roster.members.back();
            roster.seats[place] = roster.seats.back();
            roster.seats[place]->place = place;
            roster.members.pop_back();
            roster.seats.pop_back();
        }

    private:
        std::size_t place = 0;
    };

    /// Valid until one of them is enabled or disabled.
    static std::span<T* const> Members() { return Engine::Local<Roster>().members; }

private:
    std::vector<T*> members;
    std::vector<Seat*> seats;
};

}  // namespace Platform
