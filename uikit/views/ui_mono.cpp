/*
 * Registers the component and lists its widget fields; a view that overrides Describe has to call
 * this one to keep them.
 */
#include "uikit/views/ui_mono.h"

namespace Tallowick::UI {
namespace {

const RegisterComponent<UIMono> kUIMono;

}  // namespace

void UIMono::Describe(Fields& fields) {
    fields("m_Txt", m_Txt)("m_Label", m_Label)("m_Img", m_Img)("m_Btn", m_Btn)("m_Rt", m_Rt)("m_If", m_If);
    fields("m_Go", m_Go)("m_Transform", m_Transform);
}

}  // namespace Tallowick::UI
