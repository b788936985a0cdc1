/*
 * Runs a private dbus-daemon and answers notification calls on it from a second thread. The
 * constructor starts the daemon, reads the bus address from its output, starts Impl::Serve on the
 * thread and waits for its verdict. Serve connects to the bus, registers the object, asks for the
 * name and then runs its own main context, from which Call records each accepted message. An empty
 * address marks a failed start. The mutex guards the messages, which the server thread writes and
 * the tests read.
 */
#include "support/dbus/FakeNotificationService.h"

#include <atomic>
#include <csignal>
#include <cstdio>
#include <future>
#include <mutex>
#include <thread>

#include <gio/gio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

namespace {

// The order of the incoming arguments gives the child indexes that Call reads: 0 is the
// application, 3 the summary and 4 the body.
const char* kInterface =
    "<node><interface name='org.freedesktop.Notifications'>"
    "<method name='Notify'>"
    "<arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' direction='in'/>"
    "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='as' direction='in'/>"
    "<arg type='a{sv}' direction='in'/><arg type='i' direction='in'/>"
    "<arg type='u' direction='out'/>"
    "</method></interface></node>";

}  // namespace

struct FakeNotificationService::Impl {
    bool refuse = false;
    pid_t daemon = -1;
    std::string address;
    std::thread server;
    std::atomic<bool> stop{false};
    // Created on the server thread but released by the destructor after the join, because the
    // destructor still needs it to wake that thread.
    GMainContext* context = nullptr;
    mutable std::mutex mutex;
    std::vector<Shown> received;
    unsigned nextId = 1;

    static void Call(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                     const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                     gpointer data) {
        auto* self = static_cast<Impl*>(data);
        if (g_strcmp0(method, "Notify") != 0) return;
        const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        guint32 replaces = 0;
        // The "&s" format lends pointers into parameters without copying. The strings are copied
        // when they are stored in received.
        g_variant_get_child(parameters, 0, "&s", &app);
        g_variant_get_child(parameters, 1, "u", &replaces);
        g_variant_get_child(parameters, 2, "&s", &icon);
        g_variant_get_child(parameters, 3, "&s", &summary);
        g_variant_get_child(parameters, 4, "&s", &body);
        if (self->refuse) {
            g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.Failed",
                                                       "refused by the test service");
            return;
        }
        unsigned id;
        {
            // The message is stored before the reply goes out, so a client that has its answer
            // finds the message in Received. The lock is already released when the reply is sent.
            std::lock_guard<std::mutex> lock(self->mutex);
            self->received.push_back({app, summary, body});
            id = self->nextId++;
        }
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
    }

    void Serve(std::promise<bool> ready) {
        context = g_main_context_new();
        // GDBus delivers method calls to the context that is the thread's default when the object
        // is registered, so this has to come first for Call to run on this thread.
        g_main_context_push_thread_default(context);
        GError* error = nullptr;
        GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        bool ok = connection != nullptr;
        GDBusNodeInfo* node = nullptr;
        guint registration = 0;
        if (ok) {
            node = g_dbus_node_info_new_for_xml(kInterface, nullptr);
            static const GDBusInterfaceVTable vtable = {&Impl::Call, nullptr, nullptr, {}};
            registration = g_dbus_connection_register_object(
                connection, "/org/freedesktop/Notifications", node->interfaces[0], &vtable, this,
                nullptr, nullptr);
            // The name is requested after the object is registered, so whoever finds the name also
            // finds an object that answers. The call waits at most five seconds, and no reply
            // counts as a failed start.
            GVariant* reply = g_dbus_connection_call_sync(
                connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 4u),
                G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
            ok = reply != nullptr;
            if (reply) g_variant_unref(reply);
        }
        if (error) g_error_free(error);
        // This releases the constructor, which must not return before calls can be answered. The
        // loop that follows sleeps inside each iteration, so setting stop takes effect only once
        // something wakes the context.
        ready.set_value(ok);
        while (ok && !stop) g_main_context_iteration(context, TRUE);
        if (registration) g_dbus_connection_unregister_object(connection, registration);
        if (node) g_dbus_node_info_unref(node);
        if (connection) {
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
        }
        // Runs what the closing left pending, without blocking, before the context stops being the
        // thread's default.
        while (g_main_context_iteration(context, FALSE)) {
        }
        g_main_context_pop_thread_default(context);
    }
};

FakeNotificationService::FakeNotificationService(bool refuse) : impl_(std::make_unique<Impl>()) {
    impl_->refuse = refuse;
    int out[2];
    if (pipe(out) != 0) return;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        // The daemon must stay in the foreground so that its process id is the one the destructor
        // ends. It prints the address to descriptor 1, which is now the pipe.
        execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1",
               static_cast<char*>(nullptr));
        // Reached only when the exec failed. _exit skips the exit handlers and stream buffers
        // copied from the test process.
        _exit(127);
    }
    // With the parent's write end closed, a child that dies without printing ends the read loop,
    // and the empty line leaves the service unavailable.
    close(out[1]);
    if (pid < 0) {
        close(out[0]);
        return;
    }
    impl_->daemon = pid;
    std::string line;
    char c;
    while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
    close(out[0]);
    if (line.empty()) return;
    impl_->address = line;
    std::promise<bool> ready;
    std::future<bool> served = ready.get_future();
    impl_->server = std::thread(&Impl::Serve, impl_.get(), std::move(ready));
    // Serve has finished using the address when it reports failure, so clearing it here does not
    // race with the thread. The destructor still joins that thread.
    if (!served.get()) impl_->address.clear();
}

FakeNotificationService::~FakeNotificationService() {
    if (impl_->server.joinable()) {
        // The flag must be set before the wakeup, or the loop could look at it too early and go
        // back to sleep. The thread is joined before the daemon is ended, so it closes its
        // connection on a live bus.
        impl_->stop = true;
        g_main_context_wakeup(impl_->context);
        impl_->server.join();
        g_main_context_unref(impl_->context);
    }
    if (impl_->daemon > 0) {
        kill(impl_->daemon, SIGTERM);
        waitpid(impl_->daemon, nullptr, 0);
    }
}

bool FakeNotificationService::Available() const {
    return !impl_->address.empty();
}

const std::string& FakeNotificationService::Address() const {
    return impl_->address;
}

std::vector<FakeNotificationService::Shown> FakeNotificationService::Received() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->received;
}

}  // namespace TestSupport
