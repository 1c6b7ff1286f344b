// Places the windows of programs Vorl Boot starts, as the chooser asks over
// the session bus: minimised and on a workspace in the Shell's own
// window-created, before a window is ever drawn, and telling the chooser when
// the first one came. A caller may only place its own descendants: what the
// chooser could do anyway by starting them.
const kInterface = `<node>
  <interface name="org.vorlboot.Placer">
    <method name="Place">
      <arg type="u" name="pid" direction="in"/>
      <arg type="b" name="minimize" direction="in"/>
      <arg type="u" name="workspace" direction="in"/>
      <arg type="u" name="limitMs" direction="in"/>
    </method>
    <method name="PlaceAndTell">
      <arg type="u" name="pid" direction="in"/>
      <arg type="b" name="minimize" direction="in"/>
      <arg type="u" name="workspace" direction="in"/>
      <arg type="u" name="limitMs" direction="in"/>
      <arg type="h" name="shown" direction="in"/>
    </method>
  </interface>
</node>`;
const kPath = '/org/vorlboot/Placer';
// No program is placed for longer than the chooser's longest wait.
const kLongestLimitMs = 3600 * 1000;
// Nobody keeps more programs waiting than a profile starts.
const kMostPrograms = 256;
// How far up a window's process tree its program is looked for.
const kDeepestDescendant = 64;

// The parent of `pid`, from /proc; 0 when it has gone.
function parentOf(pid) {
    try {
        const [, bytes] = GLib.file_get_contents(`/proc/${pid}/stat`);
        const stat = new TextDecoder().decode(bytes);
        // The name in parentheses may hold anything: the fields follow its last ')'.
        const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
        return parseInt(fields[1]) || 0;
    } catch (e) {
        return 0;
    }
}

// Whether `pid` is `ancestor` or one of its descendants.
function descendsFrom(pid, ancestor) {
    for (let at = pid, depth = 0; at > 1 && depth < kDeepestDescendant; at = parentOf(at), depth++) {
        if (at === ancestor)
            return true;
    }
    return false;
}

class Placer {
    constructor() {
        this._programs = [];
        this._created = 0;
        this._exported = null;
    }

    enable() {
        this._exported = Gio.DBusExportedObject.wrapJSObject(kInterface, this);
        this._exported.export(Gio.DBus.session, kPath);
        this._created = global.display.connect('window-created', (display, win) => this._windowCreated(win));
    }

    disable() {
        global.display.disconnect(this._created);
        this._exported.unexport();
        this._exported = null;
        for (const program of this._programs)
            this._forget(program);
        this._programs = [];
    }

    PlaceAsync(params, invocation) {
        this._take(params, invocation, null);
    }

    PlaceAndTellAsync(params, invocation) {
        const fds = invocation.get_message().get_unix_fd_list();
        let shown = null;
        try {
            shown = fds ? new Gio.UnixOutputStream({fd: fds.get(params[4]), close_fd: true}) : null;
        } catch (e) {
            shown = null;
        }
        if (!shown) {
            invocation.return_dbus_error('org.vorlboot.Placer.Error.NoDescriptor', 'no descriptor to tell on');
            return;
        }
        this._take(params, invocation, shown);
    }

    // A request is taken once its caller is known to have started the program.
    _take([pid, minimize, workspace, limitMs], invocation, shown) {
        const refuse = why => {
            shown?.close(null);
            invocation.return_dbus_error('org.vorlboot.Placer.Error.Refused', why);
        };
        if (pid <= 1 || (!minimize && workspace === 0 && !shown))
            return refuse('nothing to place');
        if (this._programs.length >= kMostPrograms)
            return refuse('too many programs waiting');
        Gio.DBus.session.call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
            'GetConnectionUnixProcessID', new GLib.Variant('(s)', [invocation.get_sender()]),
            new GLib.VariantType('(u)'), Gio.DBusCallFlags.NONE, 1000, null, (bus, result) => {
                let caller = 0;
                try {
                    [caller] = bus.call_finish(result).deep_unpack();
                } catch (e) {
                    return refuse('the caller is not known');
                }
                if (!this._exported)
                    return refuse('turned off');
                if (!descendsFrom(pid, caller))
                    return refuse('only a program the caller started may be placed');
                this._remember({pid, minimize, workspace, shown}, Math.min(Math.max(limitMs, 1), kLongestLimitMs));
                invocation.return_value(null);
            });
    }

    _remember(program, limitMs) {
        program.timeout = GLib.timeout_add(GLib.PRIORITY_DEFAULT, limitMs, () => {
            program.timeout = 0;
            this._programs = this._programs.filter(p => p !== program);
            this._forget(program);
            return GLib.SOURCE_REMOVE;
        });
        this._programs.push(program);
    }

    _forget(program) {
        if (program.timeout)
            GLib.source_remove(program.timeout);
        program.timeout = 0;
        this._close(program);
    }

    _close(program) {
        try {
            program.shown?.close(null);
        } catch (e) {
        }
        program.shown = null;
    }

    _windowCreated(win) {
        const pid = win.get_pid();
        if (pid <= 1)
            return;
        const program = this._programs.find(p => descendsFrom(pid, p.pid));
        if (!program)
            return;
        if (program.workspace > 0)
            this._toWorkspace(win, program.workspace - 1);
        if (program.minimize)
            this._minimize(win);
        this._tell(program);
    }

    _toWorkspace(win, index) {
        const workspaces = global.workspace_manager;
        while (workspaces.get_n_workspaces() <= index)
            workspaces.append_new_workspace(false, global.get_current_time());
        win.change_workspace_by_index(index, false);
    }

    // Mutter un-minimises an X11 window as it maps it: asked again before the next redraw.
    _minimize(win) {
        win.minimize();
        if (win.get_client_type() !== Meta.WindowClientType.X11)
            return;
        const again = () => {
            if (!win.minimized)
                win.minimize();
            return GLib.SOURCE_REMOVE;
        };
        if (global.compositor?.get_laters)
            global.compositor.get_laters().add(Meta.LaterType.BEFORE_REDRAW, again);
        else
            Meta.later_add(Meta.LaterType.BEFORE_REDRAW, again);
    }

    _tell(program) {
        if (!program.shown)
            return;
        try {
            program.shown.write_bytes(new GLib.Bytes(new Uint8Array([0x31])), null);
        } catch (e) {
        }
        this._close(program);
    }
}
