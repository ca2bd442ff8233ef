/*
 * Registers a component that adds no behaviour of its own.
 */
#include "foundation/loading/simple_loading_test_main.h"

namespace Tallowick {
namespace {

const RegisterComponent<SimpleLoadingTestMain> kSimpleLoadingTestMain;

}  // namespace
}  // namespace Tallowick
