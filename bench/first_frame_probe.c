// Time from a program's start to the first frame that shows a colour at one point of the screen.
//
//   first_frame_probe X Y RRGGBB TIMEOUT_MS PROGRAM [ARGUMENTS...]
//
// Starts the program in a process group of its own, reads the pixel at (X, Y) of the X screen
// every millisecond until it is within 24 of the colour in each channel, prints the milliseconds
// since the start, ends the whole group and paints the screen black again for the next run.
// Prints "timeout" and exits with 1 when the colour never shows.
#include <xcb/xcb.h>

#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double nowMs(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// The pixel at (x, y) of the root window as 0xRRGGBB; -1 when it cannot be read.
static long pixelAt(xcb_connection_t* connection, xcb_window_t root, int x, int y)
{
    xcb_get_image_cookie_t cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, (int16_t)x, (int16_t)y,
                                                  1, 1, ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection, cookie, NULL);
    if (!reply)
        return -1;
    long pixel = -1;
    // A 24-bit screen stores a pixel as a 32-bit word, blue in the lowest byte.
    if (xcb_get_image_data_length(reply) >= 4) {
        const uint8_t* data = xcb_get_image_data(reply);
        pixel = ((long)data[2] << 16) | ((long)data[1] << 8) | data[0];
    }
    free(reply);
    return pixel;
}

static int near(long pixel, long colour)
{
    for (int shift = 0; shift <= 16; shift += 8) {
        if (labs(((pixel >> shift) & 255) - ((colour >> shift) & 255)) >= 24)
            return 0;
    }
    return 1;
}

static void paintBlack(xcb_connection_t* connection, xcb_screen_t* screen)
{
    const uint32_t black = screen->black_pixel;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_BACK_PIXEL, &black);
    xcb_clear_area(connection, 0, screen->root, 0, 0, 0, 0);
    xcb_flush(connection);
}

int main(int argc, char** argv)
{
    if (argc < 6) {
        fprintf(stderr, "usage: %s X Y RRGGBB TIMEOUT_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    const int x = atoi(argv[1]);
    const int y = atoi(argv[2]);
    const long colour = strtol(argv[3], NULL, 16);
    const double timeout = atof(argv[4]);

    xcb_connection_t* connection = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(connection)) {
        fprintf(stderr, "no X display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    paintBlack(connection, screen);
    // A round trip: the screen is black before the program starts.
    free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), NULL));

    const double start = nowMs();
    const pid_t child = fork();
    if (child == 0) {
        setpgid(0, 0);
        execvp(argv[5], argv + 5);
        _exit(127);
    }
    // Both sides set the group, so that it exists before the parent may end it.
    setpgid(child, child);
    double elapsed = -1;
    while (nowMs() - start < timeout) {
        if (near(pixelAt(connection, screen->root, x, y), colour)) {
            elapsed = nowMs() - start;
            break;
        }
        usleep(1000);
    }
    kill(-child, SIGKILL);
    waitpid(child, NULL, 0);
    paintBlack(connection, screen);
    xcb_disconnect(connection);
    if (elapsed < 0) {
        printf("timeout\n");
        return 1;
    }
    printf("%.1f\n", elapsed);
    return 0;
}
