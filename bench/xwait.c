/* Start-up and answers of a windowed program as a person sees them: starts the command, waits
 * until its window (found by title) is mapped and shows a drawn picture, then runs the steps it
 * was given (clicks timed until a probe pixel changes, drags timed frame by frame, pauses) and
 * prints the times in milliseconds. */
#define _DEFAULT_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static const char usage[] =
    "usage: xwait [STEP...] TITLE -- COMMAND [ARGS...]\n"
    "  --sleep MS                 wait\n"
    "  --click X Y HOLD PX PY     press at (X, Y), hold HOLD ms (0: press and release together),\n"
    "                             release; prints click_ms, from the release until the pixel\n"
    "                             (PX, PY) changes (-1 when it does not within 10 s)\n"
    "  --drag X1 Y1 X2 Y2 MS      a drag of MS ms, a move every 4 ms; prints drag_gap_ms, the\n"
    "                             longest time between two drawn frames from the first move to\n"
    "                             the release, and drag_frames\n"
    "  --peak                     prints peak_mb, the command's peak resident size so far\n"
    "Points are window coordinates. First printed: window_ms (mapped) and drawn_ms (a drawn\n"
    "picture: the middle pixel is not black), from the start.\n";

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

/* XTest events, as a real mouse sends them (SDL ignores synthetic, sent ones). */
static void move_to(Display* d, Window w, int x, int y) {
    int rx = 0, ry = 0;
    Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), x, y, &rx, &ry, &child);
    XTestFakeMotionEvent(d, -1, rx, ry, CurrentTime);
}

static void button(Display* d, int down) {
    XTestFakeButtonEvent(d, 1, down ? True : False, CurrentTime);
    XFlush(d);
}

/* A click: the clock starts as the release (which acts) is flushed to the server, so no helper
 * program's start-up is counted. A click held 0 ms goes down and up in one flush, as a quick
 * tap on a touchpad does. */
static double click(Display* d, Window w, int x, int y, int hold, int px, int py) {
    move_to(d, w, x, y);
    if (hold > 0) {
        button(d, 1);
        usleep((useconds_t)hold * 1000);
    } else {
        XTestFakeButtonEvent(d, 1, True, CurrentTime);
    }
    const long before = pixel(d, w, px, py);
    const double released = now_ms();
    button(d, 0);
    while (now_ms() - released < 10000) {
        long p = pixel(d, w, px, py);
        if (p >= 0 && p != before) return now_ms() - released;
        usleep(250);
    }
    return -1;
}

/* Frames drawn during a drag, as the X server's damage reports on the window: each drawn frame
 * changes some of its pixels. */
static void drag(Display* d, Window w, int x1, int y1, int x2, int y2, int ms, double* gap,
                 int* frames) {
    int event_base = 0, error_base = 0;
    *gap = -1;
    *frames = 0;
    if (!XDamageQueryExtension(d, &event_base, &error_base)) return;
    Damage damage = XDamageCreate(d, w, XDamageReportNonEmpty);
    move_to(d, w, x1, y1);
    button(d, 1);
    XSync(d, False);
    const int steps = ms / 4 > 0 ? ms / 4 : 1;
    double last = -1;
    const double start = now_ms();
    for (int i = 1; i <= steps; ++i) {
        move_to(d, w, x1 + (x2 - x1) * i / steps, y1 + (y2 - y1) * i / steps);
        XFlush(d);
        /* Damage events until the next move is due. */
        const double due = start + i * 4.0;
        while (now_ms() < due) {
            while (XPending(d)) {
                XEvent e;
                XNextEvent(d, &e);
                if (e.type != event_base + XDamageNotify) continue;
                const double t = now_ms();
                if (last >= 0 && t - last > *gap) *gap = t - last;
                if (last < 0 && t - start > *gap) *gap = t - start;
                last = t;
                ++*frames;
                XDamageSubtract(d, damage, None, None);
            }
            usleep(200);
        }
    }
    if (last >= 0 && now_ms() - last > *gap) *gap = now_ms() - last;
    button(d, 0);
    XDamageDestroy(d, damage);
    XSync(d, False);
}

/* VmHWM of a process in MB, -1 when it cannot be read. */
static double peak_mb(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    char line[256];
    double mb = -1;
    while (fgets(line, sizeof line, f)) {
        long kb = 0;
        if (sscanf(line, "VmHWM: %ld kB", &kb) == 1) mb = (double)kb / 1024;
    }
    fclose(f);
    return mb;
}

/* A window read while it appears or goes fails now and then; the next poll tries again. */
static int ignore_errors(Display* d, XErrorEvent* e) {
    (void)d;
    (void)e;
    return 0;
}

static int arg_count(const char* step) {
    if (strcmp(step, "--sleep") == 0) return 1;
    if (strcmp(step, "--click") == 0) return 5;
    if (strcmp(step, "--drag") == 0) return 5;
    if (strcmp(step, "--peak") == 0) return 0;
    return -1;
}

int main(int argc, char** argv) {
    int arg = 1;
    while (arg < argc && strncmp(argv[arg], "--", 2) == 0 && arg_count(argv[arg]) >= 0) {
        arg += 1 + arg_count(argv[arg]);
    }
    const int steps_end = arg;
    if (steps_end > argc || arg + 2 >= argc || strcmp(argv[arg + 1], "--") != 0) {
        fputs(usage, stderr);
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
    double mapped = -1, drawn = -1;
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
        if (drawn < 0) usleep(250);
    }
    printf("window_ms %.1f drawn_ms %.1f", mapped, drawn);
    for (int s = 1; drawn >= 0 && s < steps_end; s += 1 + arg_count(argv[s])) {
        int v[5] = {0};
        for (int i = 0; i < arg_count(argv[s]); ++i) v[i] = atoi(argv[s + 1 + i]);
        if (strcmp(argv[s], "--sleep") == 0) {
            usleep((useconds_t)v[0] * 1000);
        } else if (strcmp(argv[s], "--click") == 0) {
            printf(" click_ms %.1f", click(d, w, v[0], v[1], v[2], v[3], v[4]));
        } else if (strcmp(argv[s], "--peak") == 0) {
            printf(" peak_mb %.2f", peak_mb(child));
        } else {
            double gap = -1;
            int frames = 0;
            drag(d, w, v[0], v[1], v[2], v[3], v[4], &gap, &frames);
            printf(" drag_gap_ms %.1f drag_frames %d", gap, frames);
        }
    }
    printf(" pid %d\n", (int)child);
    fflush(stdout);
    if (getenv("XWAIT_KEEP") == NULL) {
        kill(child, SIGTERM);
        waitpid(child, NULL, 0);
    }
    XCloseDisplay(d);
    return drawn >= 0 ? 0 : 1;
}
