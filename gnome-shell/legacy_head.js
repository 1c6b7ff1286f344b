// GNOME Shell 43 and 44: the extension as imports and init().
const {Gio, GLib, Meta} = imports.gi;

