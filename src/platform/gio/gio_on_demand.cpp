// GIO and GObject are loaded at the first call into them, not with the
// program. Linked, they and what they need (gmodule, libmount, libblkid,
// libselinux, libffi) cost every start about 2.5 ms before main, though the
// window uses none of them: only starting, the mouse setting, the session's
// bus and the waits do. Each function the programs call is defined here
// under its own name and hands on to the library's, found once.
#include <dlfcn.h>
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace {

// Ends the process because the wrappers have GIO's own signatures, which leave no way to report
// that the library itself is missing. Being noreturn, it lets Gio and Resolve use their pointer
// after the check without another branch. A null reason prints as nothing after the colon.
[[noreturn]] void CannotGoOn(const char* why) {
  // As the dynamic loader ends a program whose library is missing.
  std::fprintf(stderr, "%s: GIO is not there: %s\n", program_invocation_short_name, why ? why : "");
  // Unlike exit, this runs no atexit handlers or static destructors, which might call GIO again
  // and which would run on whichever thread made the first call. Text still buffered for standard
  // output is lost, but stderr is unbuffered, so the message above is already out.
  _exit(127);
}

// Loads the library on the first call and gives the same handle from then on. The language runs
// the initialiser of a local static once and makes other threads wait for it; that matters here,
// as the filter in bus_news.cpp calls GIO from GDBus's own thread while other threads may be
// calling too. The handle is never closed, so the addresses Resolve hands out hold until the
// process ends.
void* Gio() {
  // gobject and gmodule come with it: one handle answers for all three.
  static void* const library = [] {
    // RTLD_NOW binds the library's undefined functions during the load, so a broken installation
    // shows up here and not in the middle of a later call. RTLD_GLOBAL lets libraries loaded
    // afterwards resolve their symbols against GIO and its dependencies. The name is the runtime
    // soname, so the unversioned link that comes with development packages is not needed.
    void* handle = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
    // dlerror has to be read before another dl call, which could replace or clear its text.
    // CannotGoOn does not return, so the static is never left holding null.
    if (!handle) CannotGoOn(dlerror());
    return handle;
  }();
  return library;
}

// Finds one function and returns it as the pointer type the caller names. VORL_GIO_CALL passes
// decltype(&name), the type from GIO's header, and keeps the result in a static of each wrapper:
// for g_object_ref the first call looks up "g_object_ref", and later calls only check that the
// static is set and jump through the pointer.
template <typename Function>
Function Resolve(const char* name) {
  // Searching through this handle covers GIO and the libraries it depends on, but not the program
  // itself. A search of the global scope with RTLD_DEFAULT could find the wrapper of the same name
  // defined below, which would then call itself without end.
  void* symbol = dlsym(Gio(), name);
  // A function has no null address, so null means the installed GIO lacks it. That is found at the
  // first call of that function, not at the load: where
  // g_desktop_app_info_launch_uris_as_manager_with_fds is absent, a program that never calls it
  // runs on unharmed.
  if (!symbol) CannotGoOn(dlerror());
  // POSIX requires that a pointer from dlsym can be turned into a function pointer; C++ alone
  // leaves it to the implementation. Nothing compares the signature with the loaded library, so
  // the header's declaration is what the call relies on.
  return reinterpret_cast<Function>(symbol);
}

}  // namespace

// The parameters as GIO's headers declare them: a call that differs from
// its declaration does not compile.
#define VORL_GIO_CALL(result, name, params, args)                     \
  extern "C" result(name) params {                                     \
    static const auto library = Resolve<decltype(&name)>(#name);      \
    return library args;                                              \
  }

// Some entries are reached only through macros: G_DBUS_CONNECTION needs g_dbus_connection_get_type
// and g_type_check_instance_cast, and G_IO_ERROR needs g_io_error_quark. The compiler checks the
// parameter types, but not that the last list repeats the names in order: swapping variable and
// value in g_app_launch_context_setenv would still compile. The parentheses around the name in the
// macro keep header macros such as g_object_ref from expanding there. A variadic function cannot
// be added this way, as its arguments cannot be handed on. GLib's own functions, such as
// g_variant_new, are not wrapped.
VORL_GIO_CALL(GAppInfo *, g_app_info_get_default_for_type, (const char *content_type, gboolean must_support_uris), (content_type, must_support_uris))
VORL_GIO_CALL(GAppInfo *, g_app_info_get_default_for_uri_scheme, (const char *uri_scheme), (uri_scheme))
VORL_GIO_CALL(const char *, g_app_info_get_executable, (GAppInfo *appinfo), (appinfo))
VORL_GIO_CALL(const char *, g_app_info_get_id, (GAppInfo *appinfo), (appinfo))
VORL_GIO_CALL(const char *, g_app_info_get_name, (GAppInfo *appinfo), (appinfo))
VORL_GIO_CALL(GType, g_app_info_get_type, (), ())
VORL_GIO_CALL(gboolean, g_app_info_launch_uris, (GAppInfo *appinfo, GList *uris, GAppLaunchContext *context, GError **error), (appinfo, uris, context, error))
VORL_GIO_CALL(GAppLaunchContext *, g_app_launch_context_new, (), ())
VORL_GIO_CALL(void, g_app_launch_context_setenv, (GAppLaunchContext *context, const char *variable, const char *value), (context, variable, value))
VORL_GIO_CALL(void, g_app_launch_context_unsetenv, (GAppLaunchContext *context, const char *variable), (context, variable))
VORL_GIO_CALL(void, g_bus_get, (GBusType bus_type, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data), (bus_type, cancellable, callback, user_data))
VORL_GIO_CALL(GDBusConnection *, g_bus_get_finish, (GAsyncResult *res, GError **error), (res, error))
VORL_GIO_CALL(void, g_cancellable_cancel, (GCancellable *cancellable), (cancellable))
VORL_GIO_CALL(GCancellable *, g_cancellable_new, (), ())
VORL_GIO_CALL(gchar *, g_dbus_address_get_for_bus_sync, (GBusType bus_type, GCancellable *cancellable, GError **error), (bus_type, cancellable, error))
VORL_GIO_CALL(guint, g_dbus_connection_add_filter, (GDBusConnection *connection, GDBusMessageFilterFunction filter_function, gpointer user_data, GDestroyNotify user_data_free_func), (connection, filter_function, user_data, user_data_free_func))
VORL_GIO_CALL(void, g_dbus_connection_call, (GDBusConnection *connection, const gchar *bus_name, const gchar *object_path, const gchar *interface_name, const gchar *method_name, GVariant *parameters, const GVariantType *reply_type, GDBusCallFlags flags, gint timeout_msec, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data), (connection, bus_name, object_path, interface_name, method_name, parameters, reply_type, flags, timeout_msec, cancellable, callback, user_data))
VORL_GIO_CALL(GVariant *, g_dbus_connection_call_finish, (GDBusConnection *connection, GAsyncResult *res, GError **error), (connection, res, error))
VORL_GIO_CALL(GVariant *, g_dbus_connection_call_with_unix_fd_list_sync, (GDBusConnection *connection, const gchar *bus_name, const gchar *object_path, const gchar *interface_name, const gchar *method_name, GVariant *parameters, const GVariantType *reply_type, GDBusCallFlags flags, gint timeout_msec, GUnixFDList *fd_list, GUnixFDList **out_fd_list, GCancellable *cancellable, GError **error), (connection, bus_name, object_path, interface_name, method_name, parameters, reply_type, flags, timeout_msec, fd_list, out_fd_list, cancellable, error))
VORL_GIO_CALL(GVariant *, g_dbus_connection_call_sync, (GDBusConnection *connection, const gchar *bus_name, const gchar *object_path, const gchar *interface_name, const gchar *method_name, GVariant *parameters, const GVariantType *reply_type, GDBusCallFlags flags, gint timeout_msec, GCancellable *cancellable, GError **error), (connection, bus_name, object_path, interface_name, method_name, parameters, reply_type, flags, timeout_msec, cancellable, error))
VORL_GIO_CALL(gboolean, g_dbus_connection_close_sync, (GDBusConnection *connection, GCancellable *cancellable, GError **error), (connection, cancellable, error))
VORL_GIO_CALL(gboolean, g_dbus_connection_flush_sync, (GDBusConnection *connection, GCancellable *cancellable, GError **error), (connection, cancellable, error))
VORL_GIO_CALL(GType, g_dbus_connection_get_type, (), ())
VORL_GIO_CALL(const gchar *, g_dbus_connection_get_unique_name, (GDBusConnection *connection), (connection))
VORL_GIO_CALL(gboolean, g_dbus_connection_is_closed, (GDBusConnection *connection), (connection))
VORL_GIO_CALL(void, g_dbus_connection_new_for_address, (const gchar *address, GDBusConnectionFlags flags, GDBusAuthObserver *observer, GCancellable *cancellable, GAsyncReadyCallback callback, gpointer user_data), (address, flags, observer, cancellable, callback, user_data))
VORL_GIO_CALL(GDBusConnection *, g_dbus_connection_new_for_address_finish, (GAsyncResult *res, GError **error), (res, error))
VORL_GIO_CALL(guint, g_dbus_connection_register_object, (GDBusConnection *connection, const gchar *object_path, GDBusInterfaceInfo *interface_info, const GDBusInterfaceVTable *vtable, gpointer user_data, GDestroyNotify user_data_free_func, GError **error), (connection, object_path, interface_info, vtable, user_data, user_data_free_func, error))
VORL_GIO_CALL(void, g_dbus_connection_remove_filter, (GDBusConnection *connection, guint filter_id), (connection, filter_id))
VORL_GIO_CALL(void, g_dbus_connection_set_exit_on_close, (GDBusConnection *connection, gboolean exit_on_close), (connection, exit_on_close))
VORL_GIO_CALL(gboolean, g_dbus_connection_unregister_object, (GDBusConnection *connection, guint registration_id), (connection, registration_id))
VORL_GIO_CALL(const gchar *, g_dbus_message_get_arg0, (GDBusMessage *message), (message))
VORL_GIO_CALL(const gchar *, g_dbus_message_get_interface, (GDBusMessage *message), (message))
VORL_GIO_CALL(const gchar *, g_dbus_message_get_member, (GDBusMessage *message), (message))
VORL_GIO_CALL(GDBusMessageType, g_dbus_message_get_message_type, (GDBusMessage *message), (message))
VORL_GIO_CALL(const gchar *, g_dbus_message_get_path, (GDBusMessage *message), (message))
VORL_GIO_CALL(const gchar *, g_dbus_message_get_sender, (GDBusMessage *message), (message))
VORL_GIO_CALL(void, g_dbus_method_invocation_return_value, (GDBusMethodInvocation *invocation, GVariant *parameters), (invocation, parameters))
VORL_GIO_CALL(GDBusNodeInfo *, g_dbus_node_info_new_for_xml, (const gchar *xml_data, GError **error), (xml_data, error))
VORL_GIO_CALL(void, g_dbus_node_info_unref, (GDBusNodeInfo *info), (info))
VORL_GIO_CALL(gboolean, g_desktop_app_info_get_boolean, (GDesktopAppInfo *info, const char *key), (info, key))
VORL_GIO_CALL(const char *, g_desktop_app_info_get_filename, (GDesktopAppInfo *info), (info))
VORL_GIO_CALL(GType, g_desktop_app_info_get_type, (), ())
VORL_GIO_CALL(gboolean, g_desktop_app_info_launch_uris_as_manager_with_fds, (GDesktopAppInfo *appinfo, GList *uris, GAppLaunchContext *launch_context, GSpawnFlags spawn_flags, GSpawnChildSetupFunc user_setup, gpointer user_setup_data, GDesktopAppLaunchCallback pid_callback, gpointer pid_callback_data, gint stdin_fd, gint stdout_fd, gint stderr_fd, GError **error), (appinfo, uris, launch_context, spawn_flags, user_setup, user_setup_data, pid_callback, pid_callback_data, stdin_fd, stdout_fd, stderr_fd, error))
VORL_GIO_CALL(GDesktopAppInfo *, g_desktop_app_info_new, (const char *desktop_id), (desktop_id))
VORL_GIO_CALL(GDesktopAppInfo *, g_desktop_app_info_new_from_filename, (const char *filename), (filename))
VORL_GIO_CALL(char *, g_file_get_uri, (GFile *file), (file))
VORL_GIO_CALL(GFile *, g_file_new_for_commandline_arg, (const char *arg), (arg))
VORL_GIO_CALL(GFile *, g_file_new_for_path, (const char *path), (path))
VORL_GIO_CALL(GFile *, g_file_new_for_uri, (const char *uri), (uri))
VORL_GIO_CALL(GAppInfo *, g_file_query_default_handler, (GFile *file, GCancellable *cancellable, GError **error), (file, cancellable, error))
VORL_GIO_CALL(GQuark, g_io_error_quark, (), ())
VORL_GIO_CALL(gpointer, g_object_ref, (gpointer object), (object))
VORL_GIO_CALL(void, g_object_unref, (gpointer object), (object))
VORL_GIO_CALL(GSettings *, g_settings_new, (const gchar *schema_id), (schema_id))
VORL_GIO_CALL(gchar *, g_settings_get_string, (GSettings *settings, const gchar *key), (settings, key))
VORL_GIO_CALL(gboolean, g_settings_schema_has_key, (GSettingsSchema *schema, const gchar *name), (schema, name))
VORL_GIO_CALL(GSettingsSchemaSource *, g_settings_schema_source_get_default, (), ())
VORL_GIO_CALL(GSettingsSchema *, g_settings_schema_source_lookup, (GSettingsSchemaSource *source, const gchar *schema_id, gboolean recursive), (source, schema_id, recursive))
VORL_GIO_CALL(void, g_settings_schema_unref, (GSettingsSchema *schema), (schema))
VORL_GIO_CALL(gboolean, g_settings_set_boolean, (GSettings *settings, const gchar *key, gboolean value), (settings, key, value))
VORL_GIO_CALL(gboolean, g_settings_get_boolean, (GSettings *settings, const gchar *key), (settings, key))
VORL_GIO_CALL(void, g_settings_sync, (), ())
VORL_GIO_CALL(gulong, g_signal_connect_data, (gpointer instance, const gchar *detailed_signal, GCallback c_handler, gpointer data, GClosureNotify destroy_data, GConnectFlags connect_flags), (instance, detailed_signal, c_handler, data, destroy_data, connect_flags))
VORL_GIO_CALL(GUnixFDList *, g_unix_fd_list_new_from_array, (const gint *fds, gint n_fds), (fds, n_fds))
VORL_GIO_CALL(GTypeInstance*, g_type_check_instance_cast, (GTypeInstance *instance, GType iface_type), (instance, iface_type))
VORL_GIO_CALL(gboolean, g_type_check_instance_is_a, (GTypeInstance *instance, GType iface_type), (instance, iface_type))
