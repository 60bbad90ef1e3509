// What the X11 desktop needs beyond the toolkit.
#include <qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>

#include "platform/qt/peers.h"

namespace platform {
namespace {

// WM_HINTS as the window manager reads it: flags, input, initial state, ...
constexpr uint32_t kStateHint = 1u << 1;
constexpr uint32_t kNormalState = 1;
constexpr uint32_t kIconicState = 3;

}  // namespace

// Rewrites the window's WM_HINTS so that a window manager mapping it later shows it normal, not
// iconified; the other fields go back as they were read.
void clear_iconic_hint(QWidget& window) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // No native window yet means no property to read, so it returns before winId would have to
  // create one.
  if (!x11 || !x11->connection() || !window.windowHandle() || !window.windowHandle()->handle()) return;
  xcb_connection_t* connection = x11->connection();
  const auto id = static_cast<xcb_window_t>(window.winId());
  // The length is counted in 32-bit words, so nine asks for the whole structure.
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 0, 9), nullptr);
  if (!reply) return;
  // The state is word 2, so at least three words must have come back.
  if (reply->format == 32 && xcb_get_property_value_length(reply) >= 3 * 4) {
    auto* hints = static_cast<uint32_t*>(xcb_get_property_value(reply));
    if ((hints[0] & kStateHint) && hints[2] == kIconicState) {
      hints[2] = kNormalState;
      xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                          reply->value_len, hints);
      xcb_flush(connection);
    }
  }
  // xcb allocates the reply with malloc and leaves freeing it to the caller.
  std::free(reply);
}

}  // namespace platform
