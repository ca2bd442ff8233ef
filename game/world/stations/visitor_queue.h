#pragma once

#include "game/core/managers/pool_manager.h"
#include "game/world/helpers/waypoints.h"

namespace Tarnmoor {

/// The queue in front of a counter, a window or a truck. It fills itself, a customer or car a second.
template <class Customer>
class VisitorQueue {
public:
    Template<Customer> VisitorTemplate;
    Ref<Waypoints> queuePoints;  ///< The first is the head; there is room for as many as there are points.
    Ref<Transform> SpawnPoint;
    Ref<Transform> ExitPoint;

    void Describe(Fields& fields, std::string_view templateField) {
        fields(templateField, VisitorTemplate)("queuePoints", queuePoints)("SpawnPoint", SpawnPoint)("ExitPoint",
                                                                                                     ExitPoint);
    }

    /// Empty when nobody queues.
    Ref<Customer> First() const { return customerList.empty() ? nullptr : customerList.front(); }
    int Count() const { return static_cast<int>(customerList.size()); }

    /// To be called in every frame. A newcomer starts at `start`, by default the spawn point. True when one came.
    bool HandleCustomerSpawn(Ref<Transform> start = {}) {
        spawnTimer -= Time::Delta();
        if (spawnTimer >= 0 || Count() >= queuePoints->GetPointCount()) return false;
        spawnTimer = spawnInterval;

        const Vec3 position = (start ? start : SpawnPoint)->Position();
        const Ref<Customer> customer = PoolManager::Instance()->Spawn(VisitorTemplate, position);
        customer->Spawn(position);
        customer->ExitPoint = ExitPoint->Position();
        customerList.push_back(customer);
        AssignQueuePoint(Count() - 1);
        return true;
    }

    /// Takes the head out of the queue, and moves the others up.
    Ref<Customer> TakeFirst() {
        const Ref<Customer> first = customerList.at(0);
        customerList.erase(customerList.begin());
        UpdateQueuePositions();
        return first;
    }

private:
    static constexpr float spawnInterval = 1;  ///< Seconds.

    void AssignQueuePoint(int place) { customerList[place]->UpdateQueue(queuePoints->GetPoint(place), place == 0); }
    void UpdateQueuePositions() {
        for (int place = 0; place < Count(); ++place) AssignQueuePoint(place);
    }

    std::vector<Ref<Customer>> customerList;
    float spawnTimer = 0;
};

}  // namespace Tarnmoor
