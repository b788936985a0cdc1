/*
 * Connects to a D-Bus session bus and sends each notification as an asynchronous Notify call. The
 * constructor starts the connection, Poll dispatches its result and later the replies, and Show
 * sends a call once the status is Ready. GLib's callbacks get raw pointers into Impl, so
 * outstanding counts every request on its way and the destructor runs the context until that count
 * is zero. The requests are started with the private context pushed as the thread default, which
 * is what brings their callbacks to Poll.
 */
#include "platform/services/FreedesktopNotifier.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include <gio/gio.h>

namespace Platform {

struct FreedesktopNotifier::Impl {
    std::string appName;
    // Stays null when no bus address was found; Poll and the destructor take that as having
    // nothing to run or release.
    GMainContext* context = nullptr;
    GCancellable* cancellable = nullptr;
    GDBusConnection* connection = nullptr;
    Status status = Status::Connecting;
    std::string problem;
    // Calls whose answer has not been dispatched yet; the object waits for them on closing.
    int outstanding = 0;
    // Set by the destructor, so that callbacks release what they hold but no longer call out.
    bool closing = false;

    // One Notify call on its way.
    struct Call {
        // Not owned; it stays valid because the destructor waits for every call before Impl goes.
        Impl* owner;
        Answer answer;
    };

    void Fail(std::string why) {
        status = Status::Unavailable;
        problem = std::move(why);
    }

    // Runs inside a context iteration, in Poll or in the destructor, and settles the status as
    // Ready or Unavailable.
    static void Connected(GObject*, GAsyncResult* result, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        --self->outstanding;
        GError* error = nullptr;
        // Called even when closing, since the connection may have succeeded before the cancel and
        // must then be released.
        GDBusConnection* connection = g_dbus_connection_new_for_address_finish(result, &error);
        if (self->closing) {
            if (connection) g_object_unref(connection);
            if (error) g_error_free(error);
            return;
        }
        if (connection) {
            // The game goes on when the bus goes away; only the notifications stop.
            g_dbus_connection_set_exit_on_close(connection, FALSE);
            // Impl keeps this reference until the destructor. The status is not changed again
            // after this, so a bus lost later shows up as failed calls.
            self->connection = connection;
            self->status = Status::Ready;
        } else {
            self->Fail(std::string("cannot connect to the session bus: ") +
                       (error ? error->message : "unknown error"));
        }
        if (error) g_error_free(error);
    }

    // Ends one Notify call: takes the result, passes it on through the answer and frees the Call
    // allocated in Show.
    static void Answered(GObject* source, GAsyncResult* result, gpointer data) {
        auto* call = static_cast<Call*>(data);
        Impl* self = call->owner;
        --self->outstanding;
        GError* error = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), result, &error);
        // The reply is not used; arriving without an error is what counts as shown.
        if (reply) g_variant_unref(reply);
        // While closing, the answer is dropped, because the object it captured may already be in
        // destruction.
        if (!self->closing) {
            if (error) {
                call->answer(false, std::string("the notification service refused it: ") +
                                        error->message);
            } else {
                call->answer(true, {});
            }
        }
        if (error) g_error_free(error);
        delete call;
    }
};

// Variables that are set but empty count as missing. With XDG_RUNTIME_DIR at /run/user/1000 and a
// bus entry in it, the result is unix:path=/run/user/1000/bus.
std::string FreedesktopNotifier::SessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) {
        return address;
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        std::error_code ignored;
        const std::filesystem::path socket = std::filesystem::path(runtime) / "bus";
        if (std::filesystem::exists(socket, ignored)) return "unix:path=" + socket.string();
    }
    return {};
}

FreedesktopNotifier::FreedesktopNotifier(std::string address, std::string appName)
    : impl_(std::make_unique<Impl>()) {
    impl_->appName = std::move(appName);
    if (address.empty()) address = SessionBusAddress();
    if (address.empty()) {
        impl_->Fail("there is no session bus (DBUS_SESSION_BUS_ADDRESS is not set)");
        return;
    }
    impl_->context = g_main_context_new();
    impl_->cancellable = g_cancellable_new();
    // The answer is dispatched on the context that is the thread's default when asking.
    g_main_context_push_thread_default(impl_->context);
    // Counted before the request starts and taken back in Connected, so the destructor knows to
    // wait for it.
    ++impl_->outstanding;
    g_dbus_connection_new_for_address(
        address.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, impl_->cancellable, &Impl::Connected, impl_.get());
    g_main_context_pop_thread_default(impl_->context);
}

// Cancels what is under way, runs the context until each callback has come, then releases the
// objects. Unreferencing the context earlier would leave callbacks undelivered and their Call
// objects unfreed.
FreedesktopNotifier::~FreedesktopNotifier() {
    if (!impl_->context) return;
    // Must be set before the context runs again, or cancelled calls would reach their answers as
    // refusals.
    impl_->closing = true;
    g_cancellable_cancel(impl_->cancellable);
    // Cancelled calls answer promptly; their data must not outlive this object.
    while (impl_->outstanding > 0) g_main_context_iteration(impl_->context, TRUE);
    if (impl_->connection) g_object_unref(impl_->connection);
    g_object_unref(impl_->cancellable);
    g_main_context_unref(impl_->context);
}

DesktopNotifier::Status FreedesktopNotifier::Poll() {
    if (impl_->context) {
        // Only what is ready is dispatched; a bound keeps a flood of answers from
        // holding the caller.
        for (int i = 0; i < 64 && g_main_context_iteration(impl_->context, FALSE); ++i) {
        }
    }
    // Read after dispatching, so a connection that completes in this Poll is reported by it.
    return impl_->status;
}

std::string FreedesktopNotifier::Problem() const {
    return impl_->problem;
}

// Refusals found here call the answer before Show returns; once a call is sent, its answer comes
// from a later Poll.
void FreedesktopNotifier::Show(const std::string& title, const std::string& text,
                               Answer answer) {
    if (impl_->status != Status::Ready) {
        answer(false, impl_->problem.empty() ? "not connected to the session bus" : impl_->problem);
        return;
    }
    // D-Bus strings must be UTF-8. Checking by length also rejects an embedded zero byte, at which
    // c_str would cut the text short.
    if (!g_utf8_validate(title.data(), static_cast<gssize>(title.size()), nullptr) ||
        !g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
        answer(false, "its title or text is not UTF-8");
        return;
    }
    // Notify(app_name, replaces_id, app_icon, summary, body, actions, hints, expire_timeout)
    GVariant* parameters = g_variant_new(
        "(susss@as@a{sv}i)", impl_->appName.c_str(), 0u, "", title.c_str(), text.c_str(),
        g_variant_new_strv(nullptr, 0), g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0),
        -1);
    // Owned by the pending call from here on; Answered deletes it, even when the call fails or is
    // cancelled.
    auto* call = new Impl::Call{impl_.get(), std::move(answer)};
    g_main_context_push_thread_default(impl_->context);
    ++impl_->outstanding;
    // Takes over the floating parameters, so they are not unreferenced here. A reply of another
    // type than (u), or none within the timeout, arrives as an error and is answered as a refusal.
    g_dbus_connection_call(impl_->connection, "org.freedesktop.Notifications",
                           "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                           "Notify", parameters, G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE,
                           kCallTimeoutMs, impl_->cancellable, &Impl::Answered, call);
    g_main_context_pop_thread_default(impl_->context);
}

}  // namespace Platform
