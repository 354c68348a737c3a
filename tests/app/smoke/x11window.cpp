// A small X11 client for the program's smoke test: finds a top-level window by its title,
// tells whether it is maximised, and asks it to close as a window manager would.
//   x11window wait TITLE SECONDS   prints the window's id once it is mapped
//   x11window maximised ID         exit 0 when both maximised states are set
//   x11window close ID             sends WM_DELETE_WINDOW
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

Window findByTitle(Display *display, Window window, const std::string &title) {
    char *name = nullptr;
    if (XFetchName(display, window, &name) && name) {
        const bool match = title == name;
        XFree(name);
        XWindowAttributes attributes;
        if (match && XGetWindowAttributes(display, window, &attributes) &&
            attributes.map_state == IsViewable)
            return window;
    }
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && !found; ++i)
            found = findByTitle(display, children[i], title);
        if (children)
            XFree(children);
    }
    return found;
}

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

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: x11window wait TITLE SECONDS | maximised ID | close ID\n");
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
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[3]));
        while (std::chrono::steady_clock::now() < deadline) {
            if (const Window window = findByTitle(display, DefaultRootWindow(display), argv[2])) {
                std::printf("%lu\n", window);
                result = 0;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    } else if (command == "maximised") {
        result = isMaximised(display, Window(std::strtoul(argv[2], nullptr, 10))) ? 0 : 1;
    } else if (command == "close") {
        requestClose(display, Window(std::strtoul(argv[2], nullptr, 10)));
        result = 0;
    }
    XCloseDisplay(display);
    return result;
}
