// For the tests: each window the Shell has had, as "pid minimized workspace
// shown client" lines from Windows() on the session bus, where shown says
// whether it was ever on screen (mapped, or painted while not minimised).
const {Gio, GLib, Meta} = imports.gi;

const kInterface = `<node><interface name="org.vorlboot.TestProbe">
  <method name="Windows"><arg type="s" direction="out"/></method>
</interface></node>`;

class Probe {
    enable() {
        this._windows = new Map();
        for (const actor of global.get_window_actors())
            this._track(actor.get_meta_window());
        this._created = global.display.connect('window-created', (d, win) => this._track(win));
        this._mapped = global.window_manager.connect('map', (wm, actor) => this._shown(actor.get_meta_window()));
        this._painted = global.stage.connect('after-paint', () => {
            for (const actor of global.get_window_actors()) {
                const win = actor.get_meta_window();
                if (actor.is_mapped() && !win.minimized)
                    this._shown(win);
            }
        });
        this._exported = Gio.DBusExportedObject.wrapJSObject(kInterface, this);
        this._exported.export(Gio.DBus.session, '/org/vorlboot/TestProbe');
    }

    disable() {
        global.display.disconnect(this._created);
        global.window_manager.disconnect(this._mapped);
        global.stage.disconnect(this._painted);
        this._exported.unexport();
    }

    _track(win) {
        if (win && !this._windows.has(win))
            this._windows.set(win, {shown: false});
    }

    _shown(win) {
        this._track(win);
        this._windows.get(win).shown = true;
    }

    Windows() {
        const lines = [];
        for (const [win, seen] of this._windows) {
            const workspace = win.get_workspace();
            lines.push(`${win.get_pid()} ${win.minimized} ${workspace ? workspace.index() + 1 : 0} ${seen.shown} ` +
                (win.get_client_type() === Meta.WindowClientType.X11 ? 'x11' : 'wayland'));
        }
        return lines.join('\n');
    }
}

// eslint-disable-next-line no-unused-vars
function init() {
    return new Probe();
}
