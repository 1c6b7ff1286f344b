#!/usr/bin/python3
"""KWin's input-device interface on the session bus, for tests: headless KWin
has no input devices, and these machines offer no uinput to make one. Owns
org.kde.KWin with a manager listing two devices, a mouse and a keyboard, each
with the properties KWin gives (name, vendor, product, pointer, leftHanded);
leftHanded may be set. Prints "ready" once the name is owned; each set is
printed as "set NAME leftHanded VALUE"."""
import sys
from gi.repository import Gio, GLib

DEVICES = {
    "event7": {"name": "Logitech [G502] \\ Mouse", "vendor": 1133, "product": 49291, "pointer": True},
    "event3": {"name": "AT Translated Set 2 keyboard", "vendor": 1, "product": 1, "pointer": False},
}
for d in DEVICES.values():
    d["leftHanded"] = False

XML = """<node>
 <interface name="org.freedesktop.DBus.Properties">
  <method name="Get"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="out"/></method>
  <method name="GetAll"><arg type="s" direction="in"/><arg type="a{sv}" direction="out"/></method>
  <method name="Set"><arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="v" direction="in"/></method>
 </interface>
</node>"""


def variant(key, value):
    if isinstance(value, bool):
        return GLib.Variant("b", value)
    if isinstance(value, int):
        return GLib.Variant("u", value)
    return GLib.Variant("s", value)


def call(conn, sender, path, iface, method, params, invocation):
    sys_name = path.rsplit("/", 1)[1]
    if path == "/org/kde/KWin/InputDevice":
        if method == "Get" and params[1] == "devicesSysNames":
            invocation.return_value(GLib.Variant("(v)", (GLib.Variant("as", list(DEVICES)),)))
            return
    elif sys_name in DEVICES:
        device = DEVICES[sys_name]
        if method == "GetAll":
            invocation.return_value(GLib.Variant("(a{sv})", ({k: variant(k, v) for k, v in device.items()},)))
            return
        if method == "Get" and params[1] in device:
            invocation.return_value(GLib.Variant("(v)", (variant(params[1], device[params[1]]),)))
            return
        if method == "Set" and params[1] == "leftHanded":
            device["leftHanded"] = params[2]
            print(f"set {device['name']} leftHanded {str(params[2]).lower()}", flush=True)
            invocation.return_value(None)
            return
    invocation.return_dbus_error("org.freedesktop.DBus.Error.UnknownProperty", "no such property")


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    info = Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0]
    for path in ["/org/kde/KWin/InputDevice"] + [f"/org/kde/KWin/InputDevice/{n}" for n in DEVICES]:
        bus.register_object(path, info, call, None, None)
    loop = GLib.MainLoop()
    Gio.bus_own_name_on_connection(bus, "org.kde.KWin", Gio.BusNameOwnerFlags.NONE,
                                   lambda *a: print("ready", flush=True), lambda *a: loop.quit())
    GLib.timeout_add_seconds(120, loop.quit)
    loop.run()


main()
