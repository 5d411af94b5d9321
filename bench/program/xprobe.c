// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* A small X helper for the program benchmark.
 *
 *   xprobe launch [--keep] [--log FILE] [--timeout S] [--memory-after MS]
 *                 TITLE PROGRAM [ARG...]
 *       Starts PROGRAM in the current folder and waits, event-driven, for the
 *       MapNotify of a top-level window named TITLE. Prints
 *       "<milliseconds from fork to map> <pid> <window id>". Without --keep the
 *       program is then stopped (SIGTERM) and reaped; with --keep it runs on.
 *       The time is taken when the map event arrives from the X server, so the
 *       resolution is that of the event delivery (well under a millisecond),
 *       not that of a polling loop.
 *       With --memory-after MS the program is left to run MS milliseconds after
 *       its window mapped, then its peak memory (VmHWM from /proc/PID/status, in
 *       kB) is read and printed as a fourth field, before it is stopped.
 *       (The game loads some things, its sound effects, just after its first
 *       paint; they count.)
 *
 *   xprobe drive [--keep] [--log FILE] [--timeout S] [--name NAME]
 *                TITLE BOARD-TITLE PROGRAM [ARG...]
 *       Starts PROGRAM and plays a pupil's way in, each step the moment the X
 *       server reports the window before it: when the window named TITLE maps
 *       (the splash) it presses Space; when another window named TITLE maps (the
 *       sign-in window) it types NAME (default "Bea Bench") and Enter at once;
 *       then it waits for the window named BOARD-TITLE. Before each key it gives
 *       the window the keyboard focus, as a window manager does with a new window.
 *       Prints "<ms to the splash> <ms to the sign-in window> <ms to the board>
 *       <pid> <board window id>", all from the fork. Keys go through the XTest
 *       extension, as if typed on the keyboard.
 *
 *   xprobe pixel WINDOW X Y
 *       Prints the colour of one pixel of WINDOW (window coordinates) as RRGGBB.
 *
 *   xprobe count WINDOW X Y WIDTH HEIGHT RRGGBB TOLERANCE
 *       Prints how many pixels of that area of WINDOW are within TOLERANCE (0-255,
 *       in each of red, green and blue) of the colour RRGGBB.
 *
 * Exit status 0 on success, 1 on a timeout or an X error, 2 on bad usage. */
#define _POSIX_C_SOURCE 200809L
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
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
            "usage: xprobe launch [--keep] [--log FILE] [--timeout S] [--memory-after MS]\n"
            "                     TITLE PROGRAM [ARG...]\n"
            "       xprobe drive [--keep] [--log FILE] [--timeout S] [--name NAME]\n"
            "                    TITLE BOARD-TITLE PROGRAM [ARG...]\n"
            "       xprobe pixel WINDOW X Y\n"
            "       xprobe count WINDOW X Y WIDTH HEIGHT RRGGBB TOLERANCE\n");
}

/* The options both launch and drive take; the rest are theirs. */
struct Options {
    int keep;
    const char* log;
    double timeout_s;
    double memory_after_ms;  // launch only; below 0 when not asked for
    const char* name;        // drive only
};

/* Reads the leading options; returns the index of the first other argument, or -1
 * on an option this mode does not take. */
static int read_options(int argc, char** argv, int is_drive, struct Options* options) {
    options->keep = 0;
    options->log = "/dev/null";
    options->timeout_s = 30;
    options->memory_after_ms = -1;
    options->name = "Bea Bench";
    int i = 0;
    while (i < argc && strncmp(argv[i], "--", 2) == 0) {
        if (strcmp(argv[i], "--keep") == 0) {
            options->keep = 1;
            i += 1;
        } else if (strcmp(argv[i], "--log") == 0 && i + 1 < argc) {
            options->log = argv[i + 1];
            i += 2;
        } else if (strcmp(argv[i], "--timeout") == 0 && i + 1 < argc) {
            options->timeout_s = atof(argv[i + 1]);
            i += 2;
        } else if (!is_drive && strcmp(argv[i], "--memory-after") == 0 && i + 1 < argc) {
            options->memory_after_ms = atof(argv[i + 1]);
            i += 2;
        } else if (is_drive && strcmp(argv[i], "--name") == 0 && i + 1 < argc) {
            options->name = argv[i + 1];
            i += 2;
        } else {
            return -1;
        }
    }
    return i;
}

/* A started program and the X connection that watches for its windows. */
struct Run {
    Display* display;
    Window root;
    pid_t pid;
    double start;     // the fork, in now_ms() time
    double deadline;  // now_ms() time after which we give up
};

/* Opens the display, watches the root window for new windows and starts COMMAND with
 * its output going to LOG. Returns 0, or 1 on an error (already told). */
static int start_program(struct Run* run, char** command, const char* log, double timeout_s) {
    run->display = XOpenDisplay(NULL);
    if (run->display == NULL) {
        fprintf(stderr, "xprobe: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(ignore_x_error);
    run->root = DefaultRootWindow(run->display);
    /* Without a window manager every top-level window is a child of the root. */
    XSelectInput(run->display, run->root, SubstructureNotifyMask);
    XSync(run->display, False);

    run->start = now_ms();
    run->deadline = run->start + timeout_s * 1000.0;
    run->pid = fork();
    if (run->pid < 0) {
        perror("xprobe: fork");
        return 1;
    }
    if (run->pid == 0) {
        int fd = open(log, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (fd >= 0) {
            dup2(fd, STDOUT_FILENO);
            dup2(fd, STDERR_FILENO);
            close(fd);
        }
        close(ConnectionNumber(run->display));
        execvp(command[0], command);
        _exit(127);
    }
    return 0;
}

static void stop_program(pid_t pid) {
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
}

/* Waits, event-driven, for the map of a top-level window named TITLE other than
 * OTHER (None: any). Returns it and sets *mapped_at to the moment the X server told
 * us; None when the program ended or the time ran out (told, and the program then
 * killed). Events after the one found stay queued for the next wait. */
static Window wait_for_window(struct Run* run, const char* title, Window other, double* mapped_at) {
    Display* display = run->display;
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            const double at = now_ms();
            Window window = None;
            if (event.type == MapNotify && event.xmap.event == run->root) {
                window = event.xmap.window;
                /* A caption set only after the map still counts, from the map. */
                XSelectInput(display, window, PropertyChangeMask);
            } else if (event.type == PropertyNotify) {
                window = event.xproperty.window;
            }
            if (window != None && window != other && has_title(display, window, title)) {
                *mapped_at = at;  // a late caption is timed when it comes
                return window;
            }
        }
        int status = 0;
        if (waitpid(run->pid, &status, WNOHANG) == run->pid) {
            fprintf(stderr, "xprobe: the program ended before its window \"%s\" came\n", title);
            return None;
        }
        const double left = run->deadline - now_ms();
        if (left <= 0) {
            fprintf(stderr, "xprobe: no window named \"%s\" within %.0f s\n", title,
                    (run->deadline - run->start) / 1000.0);
            kill(run->pid, SIGKILL);
            waitpid(run->pid, NULL, 0);
            return None;
        }
        struct pollfd fd = {ConnectionNumber(display), POLLIN, 0};
        int wait_ms = left < 50 ? (int)left + 1 : 50;  // wake now and then to see the child
        if (poll(&fd, 1, wait_ms) < 0 && errno != EINTR) {
            perror("xprobe: poll");
            kill(run->pid, SIGKILL);
            waitpid(run->pid, NULL, 0);
            return None;
        }
    }
}

/* The peak resident memory of PID so far (VmHWM, kB), or -1 when it cannot be read. */
static long peak_memory_kb(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* status = fopen(path, "r");
    if (status == NULL)
        return -1;
    char line[256];
    long kb = -1;
    while (fgets(line, sizeof line, status) != NULL) {
        if (sscanf(line, "VmHWM: %ld kB", &kb) == 1)
            break;
    }
    fclose(status);
    return kb;
}

static void sleep_ms(double ms) {
    struct timespec ts = {(time_t)(ms / 1000.0), (long)((ms - 1000.0 * (long)(ms / 1000.0)) * 1e6)};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

static int launch(int argc, char** argv) {
    struct Options options;
    const int i = read_options(argc, argv, 0, &options);
    if (i < 0 || argc - i < 2) {
        usage();
        return 2;
    }
    const char* title = argv[i];
    struct Run run;
    if (start_program(&run, argv + i + 1, options.log, options.timeout_s) != 0)
        return 1;
    double mapped_at = 0;
    const Window found = wait_for_window(&run, title, None, &mapped_at);
    XCloseDisplay(run.display);
    if (found == None)
        return 1;

    long memory_kb = -1;
    if (options.memory_after_ms >= 0) {
        /* What the program loads just after its first paint counts too. */
        sleep_ms(options.memory_after_ms);
        if (waitpid(run.pid, NULL, WNOHANG) == run.pid) {
            fprintf(stderr, "xprobe: the program ended before its memory was read\n");
            return 1;
        }
        memory_kb = peak_memory_kb(run.pid);
        if (memory_kb < 0) {
            fprintf(stderr, "xprobe: cannot read the memory of process %d\n", (int)run.pid);
            stop_program(run.pid);
            return 1;
        }
    }
    if (memory_kb >= 0)
        printf("%.2f %d %lu %ld\n", mapped_at - run.start, (int)run.pid, (unsigned long)found,
               memory_kb);
    else
        printf("%.2f %d %lu\n", mapped_at - run.start, (int)run.pid, (unsigned long)found);
    fflush(stdout);
    if (!options.keep)
        stop_program(run.pid);
    return 0;
}

/* Gives WINDOW the keyboard focus, as a window manager does with a window it maps. */
static void focus(Display* display, Window window) {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
}

/* Presses and releases the key of SYM, with Shift when the symbol needs it. Returns 0,
 * or 1 when the keyboard has no such key. */
static int press_key(Display* display, KeySym sym) {
    const KeyCode code = XKeysymToKeycode(display, sym);
    if (code == 0) {
        fprintf(stderr, "xprobe: no key gives the symbol 0x%lx\n", (unsigned long)sym);
        return 1;
    }
    const int shifted = XkbKeycodeToKeysym(display, code, 0, 0) != sym;
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    if (shifted)
        XTestFakeKeyEvent(display, shift, True, CurrentTime);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    if (shifted)
        XTestFakeKeyEvent(display, shift, False, CurrentTime);
    return 0;
}

static int drive(int argc, char** argv) {
    struct Options options;
    const int i = read_options(argc, argv, 1, &options);
    if (i < 0 || argc - i < 3) {
        usage();
        return 2;
    }
    const char* title = argv[i];
    const char* board_title = argv[i + 1];
    int event_base = 0;
    int error_base = 0;
    int major = 0;
    int minor = 0;
    {
        Display* display = XOpenDisplay(NULL);
        if (display == NULL) {
            fprintf(stderr, "xprobe: cannot open the display\n");
            return 1;
        }
        const int has_xtest =
            XTestQueryExtension(display, &event_base, &error_base, &major, &minor);
        XCloseDisplay(display);
        if (!has_xtest) {
            fprintf(stderr, "xprobe: the X server has no XTest extension\n");
            return 1;
        }
    }
    struct Run run;
    if (start_program(&run, argv + i + 2, options.log, options.timeout_s) != 0)
        return 1;
    Display* display = run.display;

    double splash_at = 0;
    const Window splash = wait_for_window(&run, title, None, &splash_at);
    if (splash == None) {
        XCloseDisplay(display);
        return 1;
    }
    focus(display, splash);
    if (press_key(display, XK_space) != 0) {
        XCloseDisplay(display);
        stop_program(run.pid);
        return 1;
    }
    XFlush(display);

    double sign_in_at = 0;
    const Window sign_in = wait_for_window(&run, title, splash, &sign_in_at);
    if (sign_in == None) {
        XCloseDisplay(display);
        return 1;
    }
    /* The name and Enter go at once: the board comes only if the window took them. */
    focus(display, sign_in);
    for (const char* c = options.name; *c != '\0'; ++c) {
        if (press_key(display, *c == ' ' ? XK_space : (KeySym)(unsigned char)*c) != 0) {
            XCloseDisplay(display);
            stop_program(run.pid);
            return 1;
        }
    }
    press_key(display, XK_Return);
    XFlush(display);

    double board_at = 0;
    const Window board = wait_for_window(&run, board_title, None, &board_at);
    XCloseDisplay(display);
    if (board == None)
        return 1;
    printf("%.2f %.2f %.2f %d %lu\n", splash_at - run.start, sign_in_at - run.start,
           board_at - run.start, (int)run.pid, (unsigned long)board);
    fflush(stdout);
    if (!options.keep)
        stop_program(run.pid);
    return 0;
}

static XImage* read_area(Display* display, Window window, int x, int y, int width, int height) {
    XImage* image =
        XGetImage(display, window, x, y, (unsigned)width, (unsigned)height, AllPlanes, ZPixmap);
    if (image == NULL)
        fprintf(stderr, "xprobe: cannot read the window\n");
    return image;
}

/* A pixel as 0xRRGGBB (the X server's 24-bit TrueColor has just those bits). */
static unsigned long rgb_at(XImage* image, int x, int y) {
    return XGetPixel(image, x, y) & (image->red_mask | image->green_mask | image->blue_mask);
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
    XImage* image = read_area(display, window, x, y, 1, 1);
    if (image == NULL) {
        XCloseDisplay(display);
        return 1;
    }
    printf("%06lX\n", rgb_at(image, 0, 0));
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}

static int count(int argc, char** argv) {
    if (argc != 7) {
        usage();
        return 2;
    }
    Window window = (Window)strtoul(argv[0], NULL, 0);
    const int x = atoi(argv[1]);
    const int y = atoi(argv[2]);
    const int width = atoi(argv[3]);
    const int height = atoi(argv[4]);
    const unsigned long colour = strtoul(argv[5], NULL, 16);
    const int tolerance = atoi(argv[6]);
    if (width <= 0 || height <= 0) {
        usage();
        return 2;
    }
    Display* display = XOpenDisplay(NULL);
    if (display == NULL) {
        fprintf(stderr, "xprobe: cannot open the display\n");
        return 1;
    }
    XImage* image = read_area(display, window, x, y, width, height);
    if (image == NULL) {
        XCloseDisplay(display);
        return 1;
    }
    int matching = 0;
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const unsigned long value = rgb_at(image, column, row);
            int near = 1;
            for (int shift = 0; shift <= 16; shift += 8) {
                const int have = (int)((value >> shift) & 0xFF);
                const int want = (int)((colour >> shift) & 0xFF);
                if (abs(have - want) > tolerance)
                    near = 0;
            }
            matching += near;
        }
    }
    printf("%d\n", matching);
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}

int main(int argc, char** argv) {
    if (argc >= 2 && strcmp(argv[1], "launch") == 0)
        return launch(argc - 2, argv + 2);
    if (argc >= 2 && strcmp(argv[1], "drive") == 0)
        return drive(argc - 2, argv + 2);
    if (argc >= 2 && strcmp(argv[1], "pixel") == 0)
        return pixel(argc - 2, argv + 2);
    if (argc >= 2 && strcmp(argv[1], "count") == 0)
        return count(argc - 2, argv + 2);
    usage();
    return 2;
}
