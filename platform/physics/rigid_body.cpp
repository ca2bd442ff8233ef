/*
 * Lists a body with the physics world while it is enabled, and on creation makes the world look up
 * again which body each collider belongs to.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/physics_world.h"
#include "platform/scene/component_type.h"

namespace Platform {
namespace {

const RegisterComponent<RigidBody> kRigidBody;

}  // namespace

void RigidBody::Describe(Fields& fields) {
    fields("IsKinematic", IsKinematic)("UseGravity", UseGravity)("Mass", Mass)("Velocity", Velocity);
}

void RigidBody::OnCreate() {
    PhysicsWorld::Current().NoteNewBody();
}

void RigidBody::OnEnable() {
    PhysicsWorld::Current().Add(*this);
}

void RigidBody::OnDisable() {
    PhysicsWorld::Current().Remove(*this);
}

}  // namespace Platform
