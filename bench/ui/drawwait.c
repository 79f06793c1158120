/* drawwait: start a program and report when its first top-level window (>= 100x100, WM_NAME or
 * WM_CLASS containing PATTERN) is mapped and when the X server last reported drawing into it
 * before QUIET_MS without any (XDamage on the window itself). waitmap compares the window's
 * pixels every 100 ms, so its "drawn" moves in steps of 100 ms; the damage reports carry the
 * time of each frame, so a start that draws its content 30 ms sooner shows here.
 * usage: drawwait PATTERN QUIET_MS MAX_MS -- prog args...
 * prints: pid=<pid> map_ms=<t> first_paint_ms=<t> last_paint_ms=<t> frames=<n> win=0x..
 * The program keeps running; the caller ends it by its id. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

static int matches(Display *d, Window w, const char *pat) {
    char *name = NULL;
    XClassHint ch = {0};
    int ok = 0;
    if (XFetchName(d, w, &name) && name) {
        ok = strcasestr(name, pat) != NULL;
        XFree(name);
    }
    if (!ok && XGetClassHint(d, w, &ch)) {
        ok = (ch.res_name && strcasestr(ch.res_name, pat)) ||
             (ch.res_class && strcasestr(ch.res_class, pat));
    }
    if (ch.res_name) XFree(ch.res_name);
    if (ch.res_class) XFree(ch.res_class);
    return ok;
}

int main(int argc, char **argv) {
    if (argc < 6 || strcmp(argv[4], "--") != 0) {
        fprintf(stderr, "usage: drawwait PATTERN QUIET_MS MAX_MS -- prog args...\n");
        return 2;
    }
    const char *pat = argv[1];
    const double quiet = atof(argv[2]), maxms = atof(argv[3]);
    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "drawwait: no display\n");
        return 2;
    }
    int dev, der;
    if (!XDamageQueryExtension(d, &dev, &der)) {
        fprintf(stderr, "drawwait: no DAMAGE extension\n");
        return 2;
    }
    int ma = 1, mi = 1;
    XDamageQueryVersion(d, &ma, &mi);
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    XSync(d, False);
    const double t0 = now_ms();
    const pid_t pid = fork();
    if (pid == 0) {
        close(ConnectionNumber(d));
        /* Not our stdout: whoever reads it waits for its end, which the program would hold. */
        {
            FILE *f = freopen("drawwait-child.log", "a", stdout);
            (void)f;
            dup2(1, 2);
        }
        execvp(argv[5], &argv[5]);
        _exit(127);
    }
    double tmap = -1, tfirst = -1, tlast = -1;
    int frames = 0;
    Window win = 0;
    const int fd = ConnectionNumber(d);
    for (;;) {
        const double t = now_ms() - t0;
        if (t > maxms) break;
        if (tmap >= 0 && t - (tlast >= 0 ? tlast : tmap) > quiet) break;
        while (XPending(d)) {
            XEvent ev;
            XNextEvent(d, &ev);
            const double te = now_ms() - t0;
            if (ev.type == MapNotify && tmap < 0) {
                XWindowAttributes a;
                const Window w = ev.xmap.window;
                if (XGetWindowAttributes(d, w, &a) && a.width >= 100 && a.height >= 100 &&
                    matches(d, w, pat)) {
                    tmap = te;
                    win = w;
                    XDamageCreate(d, win, XDamageReportNonEmpty);
                }
            } else if (ev.type == dev + XDamageNotify) {
                const XDamageNotifyEvent *de = (const XDamageNotifyEvent *)&ev;
                if (tfirst < 0) tfirst = te;
                tlast = te;
                ++frames;
                XDamageSubtract(d, de->damage, None, None);
            }
        }
        fd_set fs;
        FD_ZERO(&fs);
        FD_SET(fd, &fs);
        struct timeval tv = {0, 2000};
        select(fd + 1, &fs, NULL, NULL, &tv);
    }
    printf("pid=%d map_ms=%.0f first_paint_ms=%.0f last_paint_ms=%.0f frames=%d win=0x%lx\n",
           (int)pid, tmap, tfirst, tlast, frames, (unsigned long)win);
    fflush(stdout);
    XCloseDisplay(d);
    return tmap >= 0 ? 0 : 1;
}
