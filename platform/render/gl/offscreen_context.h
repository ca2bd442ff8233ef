#pragma once

namespace Platform::Gl {

/// An OpenGL ES 3 context that needs no display. It is current for as long as it exists.
class OffscreenContext {
public:
    /// Throws when the machine has none to give.
    OffscreenContext();
    ~OffscreenContext();
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

private:
    void* display;
    void* context = nullptr;
};

}  // namespace Platform::Gl
