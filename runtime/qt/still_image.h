// Still pictures of a loaded window on the Qt backend, in any format that Qt's image
// writers offer (PNG, JPEG, BMP, …): what `wnl render` writes. They are taken from the same widgets and the same canvas image that the
// desktop window paints, so a picture shows exactly what the screen would.
//
// "The window" is its client area: everything inside the frame. The frame and caption
// are the window manager's, and the offscreen platform has none. Both pictures are at
// device pixels, so at QT_SCALE_FACTOR=2 a picture is twice the window's size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace runtime {
class Window;
}

namespace runtime::qt {

// The formats Qt's image writers offer on this machine, by their lowercase names
// ("bmp", "jpeg", "jpg", "png", …). Ask only once the backend is made.
std::vector<std::string> PictureFormats();

// Lets Qt deliver what showing the window queued (activation, focus), for at most a
// second, then answers the client area in `format` (one of PictureFormats), or nothing
// when the picture cannot be written so. A picture is not a place to type: the box with
// the focus shows no caret in it, whatever the phase of its blinking.
std::vector<std::uint8_t> WindowPicture(Window& window, const std::string& format);

// The canvas control's off-screen image as it stands, in `format`; empty when `canvas`
// is no canvas of the window or the picture cannot be written so.
std::vector<std::uint8_t> CanvasPicture(Window& window, std::int32_t canvas,
                                        const std::string& format);

}  // namespace runtime::qt
