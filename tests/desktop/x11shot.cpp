// A small X11 client that takes pictures of a program's window for its software-centre entry:
// finds the window, gives it a size, clicks into it and writes what it shows to a PNG.
//   x11shot window TITLE SECONDS          prints the id of the mapped window titled TITLE
//   x11shot resize ID WIDTH HEIGHT        moves the window to the top left corner, at that size
//   x11shot click ID X Y                  a click of the left button at X, Y in the window
//   x11shot grab ID FILE [BEFORE]         writes the window's picture once it has settled; with
//                                         BEFORE, once it differs from that picture too
// Without a window manager (as on a bare virtual X server) the window is its own client area,
// so X, Y are those of the program's form.
#include <QImage>

#include "support/X11Windows.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

void click(Display *display, Window window, int x, int y) {
    for (const int type : {ButtonPress, ButtonRelease}) {
        XEvent event{};
        event.xbutton.type = type;
        event.xbutton.window = window;
        event.xbutton.root = DefaultRootWindow(display);
        event.xbutton.x = x;
        event.xbutton.y = y;
        event.xbutton.button = Button1;
        event.xbutton.state = type == ButtonRelease ? Button1Mask : 0;
        event.xbutton.same_screen = True;
        event.xbutton.time = CurrentTime;
        XSendEvent(display, window, True, type == ButtonPress ? ButtonPressMask : ButtonReleaseMask,
                   &event);
        XFlush(display);
    }
}

std::optional<QImage> picture(Display *display, Window window) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return std::nullopt;
    XImage *image = XGetImage(display, window, 0, 0, unsigned(attributes.width),
                              unsigned(attributes.height), AllPlanes, ZPixmap);
    if (!image)
        return std::nullopt;
    QImage result(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y)
        for (int x = 0; x < attributes.width; ++x)
            result.setPixel(x, y, QRgb(XGetPixel(image, x, y)) | 0xff000000u);
    XDestroyImage(image);
    return result;
}

// The window's picture once it has stayed the same for a while (and, given one, differs from
// the picture before), or nothing when it does not settle in time.
std::optional<QImage> settledPicture(Display *display, Window window, const QImage *before) {
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    const auto quiet = std::chrono::milliseconds(400);
    std::optional<QImage> last;
    auto lastChange = Clock::now();
    while (Clock::now() < deadline) {
        std::optional<QImage> now = picture(display, window);
        if (!now)
            return std::nullopt;
        if (!last || *now != *last) {
            last = std::move(now);
            lastChange = Clock::now();
        } else if (Clock::now() - lastChange >= quiet && (!before || *last != *before)) {
            return last;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char *argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: x11shot window TITLE SECONDS | resize ID WIDTH HEIGHT | "
                             "click ID X Y | grab ID FILE [BEFORE]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "x11shot: cannot open the display\n");
        return 2;
    }
    const std::string command = argv[1];
    const auto window = Window(std::strtoul(argv[2], nullptr, 10));
    int result = 2;
    if (command == "window" && argc == 4) {
        result = 1;
        if (const Window found = x11windows::waitForTitle(display, argv[2], std::atoi(argv[3]))) {
            std::printf("%lu\n", found);
            result = 0;
        }
    } else if (command == "resize" && argc == 5) {
        XMoveResizeWindow(display, window, 0, 0, unsigned(std::atoi(argv[3])),
                          unsigned(std::atoi(argv[4])));
        XSync(display, False);
        result = 0;
    } else if (command == "click" && argc == 5) {
        click(display, window, std::atoi(argv[3]), std::atoi(argv[4]));
        result = 0;
    } else if (command == "grab" && (argc == 4 || argc == 5)) {
        std::optional<QImage> before;
        if (argc == 5)
            before = QImage(QString::fromLocal8Bit(argv[4])).convertToFormat(QImage::Format_RGB32);
        const std::optional<QImage> shot =
            settledPicture(display, window, before ? &*before : nullptr);
        if (!shot)
            std::fprintf(stderr, before ? "x11shot: the window did not change, or did not settle\n"
                                        : "x11shot: the window did not settle\n");
        else if (!shot->save(QString::fromLocal8Bit(argv[3]), "PNG"))
            std::fprintf(stderr, "x11shot: cannot write %s\n", argv[3]);
        else
            result = 0;
    }
    XCloseDisplay(display);
    return result;
}
