/*
 * Open and Close, registered by name in Describe, both go through Show, which plays the same sound
 * even if the panel is already in that state.
 */
#include "game/room/room_panel.h"

#include "platform/scene/prelude.h"

namespace Tarnmoor {
namespace {

const Platform::RegisterComponent<RoomPanel> kRoomPanel;

}  // namespace

void RoomPanel::Describe(Platform::Fields& fields) {
    fields("Panel", Panel)("Sound", Sound);
    fields.Method("Open", this, &RoomPanel::Open).Method("Close", this, &RoomPanel::Close);
}

void RoomPanel::Show(bool isOpen) const {
    Panel->SetActive(isOpen);
    Sound->Play();
}

}  // namespace Tarnmoor
