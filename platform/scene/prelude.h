#pragma once

// All that it takes to write a component.

#include "platform/base/event.h"
#include "platform/base/log.h"
#include "platform/scene/references.h"
#include "platform/scene/resources.h"
#include "platform/scene/scene.h"
#include "platform/scene/shorthands.h"
#include "platform/scene/template.h"
#include "platform/scene/waits.h"
