/*
 * Whether a key is down is answered from the input router of the current application; whether a
 * lock is on is asked of the X server anew at each call, which waits for the reply. Without an
 * application or an X11 connection both answers are false.
 */
#include "platform/window/keys.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "platform/window/application_peer.h"

namespace kelm {
namespace {

constexpr unsigned scrollLockLamp = 1U << 2;

template <typename Reply>
auto owned(Reply* reply) {
    // xcb allocates replies with malloc, so they go back through free, not delete.
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, &std::free);
}

unsigned modifierMask(xcb_connection_t* server) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(server)).data->root;
    const auto reply =
        owned(xcb_query_pointer_reply(server, xcb_query_pointer(server, root), nullptr));
    // A failed query gives a null reply, and the lock then reads as off.
    return reply ? reply->mask : 0;
}

unsigned lampMask(xcb_connection_t* server) {
    const auto reply =
        owned(xcb_get_keyboard_control_reply(server, xcb_get_keyboard_control(server), nullptr));
    return reply ? reply->led_mask : 0;
}

}  // namespace

bool isKeyDown(Key key) {
    return Application::Peer::current && Application::Peer::current->input.isKeyDown(key);
}

bool isKeyToggled(Key key) {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection()) return false;
    switch (key) {
        case Key::CapsLock: return modifierMask(x11->connection()) & XCB_MOD_MASK_LOCK;
        case Key::NumLock: return modifierMask(x11->connection()) & XCB_MOD_MASK_2;
        case Key::ScrollLock: return lampMask(x11->connection()) & scrollLockLamp;
        default: return false;
    }
}

}  // namespace kelm
