/* Start-up of a windowed program as a person sees it: starts the command, waits until its
 * window (found by title) is mapped and shows a drawn picture, optionally clicks a point and
 * waits until a probe pixel changes; prints the times in milliseconds from the start. */
#define _DEFAULT_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec / 1e6;
}

static Window find_window(Display* d, Window w, const char* title) {
    char* name = NULL;
    if (XFetchName(d, w, &name) && name) {
        int same = strcmp(name, title) == 0;
        XFree(name);
        if (same) return w;
    }
    Window root, parent, *kids = NULL;
    unsigned n = 0;
    Window found = 0;
    if (XQueryTree(d, w, &root, &parent, &kids, &n)) {
        for (unsigned i = 0; i < n && !found; ++i) found = find_window(d, kids[i], title);
        if (kids) XFree(kids);
    }
    return found;
}

/* The pixel at (x, y) of a viewable window, or -1 while it cannot be read. */
static long pixel(Display* d, Window w, int x, int y) {
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable) return -1;
    XImage* img = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!img) return -1;
    long p = (long)(XGetPixel(img, 0, 0) & 0xffffff);
    XDestroyImage(img);
    return p;
}

/* XTest events, as a real mouse sends them (SDL ignores synthetic, sent ones). The button goes
 * down first; the clock starts as the release (which acts) is flushed to the server, so no
 * helper program's start-up is counted. */
static void press(Display* d, Window w, int x, int y) {
    int rx = 0, ry = 0;
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(d, -1, rx, ry, CurrentTime);
    XTestFakeButtonEvent(d, 1, True, CurrentTime);
    XFlush(d);
    usleep(200000);
}

static void release(Display* d) {
    XTestFakeButtonEvent(d, 1, False, CurrentTime);
    XFlush(d);
}

/* A window read while it appears or goes fails now and then; the next poll tries again. */
static int ignore_errors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

int main(int argc, char** argv) {
    int cx = -1, cy = -1, px = 0, py = 0, arg = 1;
    if (arg + 5 < argc && strcmp(argv[arg], "--click") == 0) {
        cx = atoi(argv[arg + 1]);
        cy = atoi(argv[arg + 2]);
        px = atoi(argv[arg + 3]);
        py = atoi(argv[arg + 4]);
        arg += 5;
    }
    if (arg + 2 >= argc || strcmp(argv[arg + 1], "--") != 0) {
        fprintf(stderr, "usage: xwait [--click X Y PROBE_X PROBE_Y] TITLE -- COMMAND [ARGS...]\n");
        return 2;
    }
    const char* title = argv[arg];
    Display* d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "xwait: no display\n");
        return 2;
    }
    XSetErrorHandler(ignore_errors);
    const double start = now_ms();
    pid_t child = fork();
    if (child == 0) {
        execvp(argv[arg + 2], argv + arg + 2);
        _exit(127);
    }
    double mapped = -1, drawn = -1, changed = -1;
    Window w = 0;
    while (now_ms() - start < 20000 && drawn < 0) {
        if (!w) w = find_window(d, DefaultRootWindow(d), title);
        if (w) {
            XWindowAttributes a;
            if (XGetWindowAttributes(d, w, &a) && a.map_state == IsViewable) {
                if (mapped < 0) mapped = now_ms() - start;
                long p = pixel(d, w, a.width / 2, a.height / 2);
                if (p > 0) drawn = now_ms() - start;
            }
        }
        if (drawn < 0) usleep(500);
    }
    if (drawn >= 0 && cx >= 0) {
        usleep(300000);
        press(d, w, cx, cy);
        const long before = pixel(d, w, px, py);
        const double pressed = now_ms();
        release(d);
        while (now_ms() - pressed < 10000 && changed < 0) {
            long p = pixel(d, w, px, py);
            if (p >= 0 && p != before)
                changed = now_ms() - pressed;
            else
                usleep(500);
        }
    }
    printf("window_ms %.1f drawn_ms %.1f changed_ms %.1f pid %d\n", mapped, drawn, changed,
           (int)child);
    fflush(stdout);
    if (getenv("XWAIT_KEEP") == NULL) {
        kill(child, SIGTERM);
        waitpid(child, NULL, 0);
    }
    XCloseDisplay(d);
    return drawn >= 0 ? 0 : 1;
}
