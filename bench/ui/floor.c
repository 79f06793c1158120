/* floor: the smallest keystroke-to-pixel time keylat can show on this machine. A bare X window
 * covering the rectangle X,Y,W,H repaints all of it, in another colour, on every key press; keylat
 * watching the same rectangle then measures only itself, XTEST and the X server.
 * usage: floor X Y W H   (runs until killed) */
#include <X11/Xlib.h>
#include <stdlib.h>

int main(int argc, char **argv) {
    if (argc < 5) return 2;
    int x = atoi(argv[1]), y = atoi(argv[2]), w = atoi(argv[3]), h = atoi(argv[4]);
    Display *d = XOpenDisplay(NULL);
    if (!d) return 1;
    int s = DefaultScreen(d);
    XSetWindowAttributes a;
    a.override_redirect = True;  /* exactly where asked, whatever manages the screen */
    a.background_pixel = 0x101828;
    a.event_mask = KeyPressMask | ExposureMask | StructureNotifyMask;
    Window win = XCreateWindow(d, RootWindow(d, s), x, y, (unsigned)w, (unsigned)h, 0,
                               CopyFromParent, InputOutput, CopyFromParent,
                               CWOverrideRedirect | CWBackPixel | CWEventMask, &a);
    XStoreName(d, win, "zv-uibench-floor");
    XMapRaised(d, win);
    GC gc = XCreateGC(d, win, 0, NULL);
    const unsigned long colours[2] = {0x334455, 0x556677};
    int k = 0;
    for (;;) {
        XEvent ev;
        XNextEvent(d, &ev);
        if (ev.type == MapNotify) {
            XSetInputFocus(d, win, RevertToParent, CurrentTime);
            XFlush(d);
        } else if (ev.type == KeyPress) {
            XSetForeground(d, gc, colours[k ^= 1]);
            XFillRectangle(d, win, gc, 0, 0, (unsigned)w, (unsigned)h);
            XFlush(d);
        }
    }
}
