// A small X11 client for the program's smoke tests: finds a top-level window by its title,
// tells whether it is maximised and how large it is, and acts on it as a user or a window
// manager would.
//   x11window wait TITLE SECONDS   prints the window's id once it is mapped
//   x11window maximised ID         exit 0 when both maximised states are set
//   x11window restore ID SECONDS   asks the window manager to restore it; waits until it has
//   x11window size ID              prints the outer size (frame included) and the client size:
//                                  "OUTER_W OUTER_H CLIENT_W CLIENT_H"
//   x11window keys ID KEY...       types the keys into it (X key names, e.g. Tab, Return,
//                                  ctrl+shift+m, alt+n)
//   x11window colour ID RRGGBB     prints how many of the window's pixels have that colour and
//                                  their bounds: "COUNT LEFT TOP RIGHT BOTTOM" (0 when none)
//   x11window manager SECONDS      exit 0 once a window manager runs on the display
//   x11window close ID             sends WM_DELETE_WINDOW
#include "support/X11Windows.h"
#include <X11/Xatom.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

bool isMaximised(Display *display, Window window) {
    const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
    const Atom horizontal = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
    const Atom vertical = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
    Atom type;
    int format;
    unsigned long count, rest;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, state, 0, 64, False, XA_ATOM, &type, &format, &count,
                           &rest, &data) != Success ||
        !data)
        return false;
    bool h = false, v = false;
    const auto *atoms = reinterpret_cast<const Atom *>(data);
    for (unsigned long i = 0; i < count; ++i) {
        h = h || atoms[i] == horizontal;
        v = v || atoms[i] == vertical;
    }
    XFree(data);
    return h && v;
}

void requestClose(Display *display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

void sendStateChange(Display *display, Window window, long action) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_WM_STATE", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = action; // 0 remove, 1 add
    event.xclient.data.l[1] = long(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False));
    event.xclient.data.l[2] = long(XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False));
    event.xclient.data.l[3] = 1; // from an application
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

// The window's outermost ancestor below the root: the window manager's frame, or the window
// itself without one.
Window frameOf(Display *display, Window window) {
    for (;;) {
        Window root, parent, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(display, window, &root, &parent, &children, &count))
            return window;
        if (children)
            XFree(children);
        if (parent == root)
            return window;
        window = parent;
    }
}

bool windowManagerRuns(Display *display) {
    Atom type;
    int format;
    unsigned long count, rest;
    unsigned char *data = nullptr;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const bool found =
        XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW,
                           &type, &format, &count, &rest, &data) == Success &&
        data && count == 1;
    if (data)
        XFree(data);
    return found;
}

void typeKey(Display *display, Window window, std::string name) {
    XKeyEvent key{};
    for (const auto &[prefix, mask] :
         {std::pair{"ctrl+", ControlMask}, {"shift+", ShiftMask}, {"alt+", Mod1Mask}})
        if (name.rfind(prefix, 0) == 0) {
            key.state |= mask;
            name = name.substr(std::strlen(prefix));
        }
    key.display = display;
    key.window = window;
    key.root = DefaultRootWindow(display);
    key.time = CurrentTime;
    key.same_screen = True;
    key.keycode = XKeysymToKeycode(display, XStringToKeysym(name.c_str()));
    for (const int type : {KeyPress, KeyRelease}) {
        key.type = type;
        XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                   reinterpret_cast<XEvent *>(&key));
    }
    XFlush(display);
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: x11window wait TITLE SECONDS | maximised ID | restore ID SECONDS | "
                     "size ID | keys ID KEY... | manager SECONDS | close ID\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x11window: cannot open the display\n");
        return 2;
    }
    const std::string command = argv[1];
    int result = 1;
    if (command == "wait" && argc >= 4) {
        if (const Window window = x11windows::waitForTitle(display, argv[2], std::atoi(argv[3]))) {
            std::printf("%lu\n", window);
            result = 0;
        }
    } else if (command == "maximised") {
        result = isMaximised(display, Window(std::strtoul(argv[2], nullptr, 10))) ? 0 : 1;
    } else if (command == "restore" && argc >= 4) {
        const Window window = Window(std::strtoul(argv[2], nullptr, 10));
        sendStateChange(display, window, 0);
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[3]));
        while (std::chrono::steady_clock::now() < deadline && isMaximised(display, window))
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        result = isMaximised(display, window) ? 1 : 0;
    } else if (command == "size") {
        const Window window = Window(std::strtoul(argv[2], nullptr, 10));
        XWindowAttributes outer, client;
        if (XGetWindowAttributes(display, frameOf(display, window), &outer) &&
            XGetWindowAttributes(display, window, &client)) {
            std::printf("%d %d %d %d\n", outer.width + 2 * outer.border_width,
                        outer.height + 2 * outer.border_width, client.width, client.height);
            result = 0;
        }
    } else if (command == "keys") {
        const Window window = Window(std::strtoul(argv[2], nullptr, 10));
        for (int i = 3; i < argc; ++i) {
            typeKey(display, window, argv[i]);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        result = 0;
    } else if (command == "colour" && argc >= 4) {
        const Window window = Window(std::strtoul(argv[2], nullptr, 10));
        const unsigned long colour = std::strtoul(argv[3], nullptr, 16);
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, window, &attributes)) {
            if (XImage *image = XGetImage(display, window, 0, 0, attributes.width,
                                          attributes.height, AllPlanes, ZPixmap)) {
                long count = 0;
                int left = attributes.width, top = attributes.height, right = -1, bottom = -1;
                for (int y = 0; y < attributes.height; ++y)
                    for (int x = 0; x < attributes.width; ++x)
                        if ((XGetPixel(image, x, y) & 0xFFFFFF) == colour) {
                            ++count;
                            left = std::min(left, x), right = std::max(right, x);
                            top = std::min(top, y), bottom = std::max(bottom, y);
                        }
                XDestroyImage(image);
                if (count == 0)
                    left = top = right = bottom = 0;
                std::printf("%ld %d %d %d %d\n", count, left, top, right, bottom);
                result = 0;
            }
        }
    } else if (command == "manager") {
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
        while (std::chrono::steady_clock::now() < deadline && !windowManagerRuns(display))
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        result = windowManagerRuns(display) ? 0 : 1;
    } else if (command == "close") {
        requestClose(display, Window(std::strtoul(argv[2], nullptr, 10)));
        result = 0;
    }
    XCloseDisplay(display);
    return result;
}
