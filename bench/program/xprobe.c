// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* A small X helper for the program benchmark.
 *
 *   xprobe launch [--keep] [--log FILE] [--timeout S] TITLE PROGRAM [ARG...]
 *       Starts PROGRAM in the current folder and waits, event-driven, for the
 *       MapNotify of a top-level window named TITLE. Prints
 *       "<milliseconds from fork to map> <pid> <window id>". Without --keep the
 *       program is then stopped (SIGTERM) and reaped; with --keep it runs on.
 *       The time is taken when the map event arrives from the X server, so the
 *       resolution is that of the event delivery (well under a millisecond),
 *       not that of a polling loop.
 *
 *   xprobe pixel WINDOW X Y
 *       Prints the colour of one pixel of WINDOW (window coordinates) as RRGGBB.
 *
 * Exit status 0 on success, 1 on a timeout or an X error, 2 on bad usage. */
#define _POSIX_C_SOURCE 200809L
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1000.0 + (double)ts.tv_nsec / 1e6;
}

static int ignore_x_error(Display* display, XErrorEvent* event) {
    (void)display;
    (void)event;
    return 0;  // a window may vanish between its event and our question about it
}

/* The window's caption: _NET_WM_NAME (UTF-8) if set, else WM_NAME. */
static int has_title(Display* display, Window window, const char* title) {
    Atom net_wm_name = XInternAtom(display, "_NET_WM_NAME", False);
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = NULL;
    int match = 0;
    if (XGetWindowProperty(display, window, net_wm_name, 0, 1024, False, utf8, &type, &format,
                           &count, &after, &data) == Success &&
        data != NULL && type == utf8) {
        match = strlen(title) == count && memcmp(title, data, count) == 0;
        XFree(data);
        return match;
    }
    if (data != NULL)
        XFree(data);
    char* name = NULL;
    if (XFetchName(display, window, &name) && name != NULL) {
        match = strcmp(name, title) == 0;
        XFree(name);
    }
    return match;
}

static void usage(void) {
    fprintf(stderr,
            "usage: xprobe launch [--keep] [--log FILE] [--timeout S] TITLE PROGRAM [ARG...]\n"
            "       xprobe pixel WINDOW X Y\n");
}

static int launch(int argc, char** argv) {
    int keep = 0;
    const char* log = "/dev/null";
    double timeout_s = 30;
    int i = 0;
    while (i < argc && strncmp(argv[i], "--", 2) == 0) {
        if (strcmp(argv[i], "--keep") == 0) {
            keep = 1;
            i += 1;
        } else if (strcmp(argv[i], "--log") == 0 && i + 1 < argc) {
            log = argv[i + 1];
            i += 2;
        } else if (strcmp(argv[i], "--timeout") == 0 && i + 1 < argc) {
            timeout_s = atof(argv[i + 1]);
            i += 2;
        } else {
            usage();
            return 2;
        }
    }
    if (argc - i < 2) {
        usage();
        return 2;
    }
    const char* title = argv[i];
    char** command = argv + i + 1;

    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "xprobe: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignore_x_error);
    Window root = DefaultRootWindow(display);
    /* Without a window manager every top-level window is a child of the root. */
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const double start = now_ms();
    pid_t pid = fork();
    if (pid < 0) {
        perror("xprobe: fork");
        return 1;
    }
    if (pid == 0) {
        int fd = open(log, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
            close(fd);
        }
        close(ConnectionNumber(display));
        execvp(command[0], command);
        _exit(127);
    }

    const double deadline = start + timeout_s * 1000.0;
    Window found = None;
    double mapped_at = 0;
    while (found == None) {
        while (found == None && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const double at = now_ms();
            Window window = None;
            if (event.type == MapNotify && event.xmap.event == root) {
                window = event.xmap.window;
                /* A caption set only after the map still counts, from the map. */
                XSelectInput(display, window, PropertyChangeMask);
            } else if (event.type == PropertyNotify) {
                window = event.xproperty.window;
            }
            if (window != None && has_title(display, window, title)) {
                found = window;
                mapped_at = at;  // a late caption is timed when it comes
            }
        }
        if (found != None)
            break;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            fprintf(stderr, "xprobe: the program ended before its window came\n");
            return 1;
        }
        const double left = deadline - now_ms();
        if (left <= 0) {
            fprintf(stderr, "xprobe: no window named \"%s\" within %.0f s\n", title, timeout_s);
            kill(pid, SIGKILL);
            waitpid(pid, NULL, 0);
            return 1;
        }
        struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
        int wait_ms = left < 50 ? (int)left + 1 : 50;  // wake now and then to see the child
        if (poll(&fd, 1, wait_ms) < 0 && errno != EINTR) {
            perror("xprobe: poll");
            return 1;
        }
    }
    printf("%.2f %d %lu\n", mapped_at - start, (int)pid, (unsigned long)found);
    fflush(stdout);
    XCloseDisplay(display);
    if (!keep) {
        kill(pid, SIGTERM);
        waitpid(pid, NULL, 0);
    }
    return 0;
}

static int pixel(int argc, char** argv) {
    if (argc != 3) {
        usage();
        return 2;
    }
    Window window = (Window)strtoul(argv[0], NULL, 0);
    int x = atoi(argv[1]);
    int y = atoi(argv[2]);
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "xprobe: cannot open the display\n");
        return 1;
    }
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == NULL) {
        fprintf(stderr, "xprobe: cannot read the window\n");
        XCloseDisplay(display);
        return 1;
    }
    unsigned long value = XGetPixel(image, 0, 0);
    printf("%02lX%02lX%02lX\n", (value & image->red_mask) >> 16, (value & image->green_mask) >> 8,
           value & image->blue_mask);
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}

int main(int argc, char** argv) {
    if (argc >= 2 && strcmp(argv[1], "launch") == 0)
        return launch(argc - 2, argv + 2);
    if (argc >= 2 && strcmp(argv[1], "pixel") == 0)
        return pixel(argc - 2, argv + 2);
    usage();
    return 2;
}
