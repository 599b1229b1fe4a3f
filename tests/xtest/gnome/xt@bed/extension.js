// The test bed's way into GNOME Shell, on the session bus as org.xtest.Bed: the windows the
// shell manages, a user's requests to it, a pointer and a keyboard of the seat's own (virtual
// devices, as the remote-desktop interface makes them) and the screen's pixels as a PPM file.
const { Gio, GLib, Clutter, Meta, Shell, GdkPixbuf } = imports.gi;
const Main = imports.ui.main;

const Iface = `<node><interface name="org.xtest.Bed">
<method name="Windows"><arg type="s" direction="out"/></method>
<method name="Act"><arg type="t" direction="in"/><arg type="s" direction="in"/></method>
<method name="Pointer"><arg type="d" direction="in"/><arg type="d" direction="in"/></method>
<method name="Button"><arg type="u" direction="in"/><arg type="b" direction="in"/></method>
<method name="Key"><arg type="u" direction="in"/><arg type="b" direction="in"/></method>
<method name="Grab">
  <arg type="i" direction="in"/><arg type="i" direction="in"/>
  <arg type="i" direction="in"/><arg type="i" direction="in"/>
  <arg type="s" direction="in"/>
</method>
</interface></node>`;

class Bed {
    constructor() {
        const seat = Clutter.get_default_backend().get_default_seat();
        this._pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
        this._keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
    }
    _windows() {
        // Listed once on the screen, where the shell has placed them.
        const { NORMAL, DIALOG, MODAL_DIALOG } = Meta.WindowType;
        const kinds = [NORMAL, DIALOG, MODAL_DIALOG];
        return global.get_window_actors().filter(a => a.is_mapped()).map(a => a.meta_window)
            .filter(w => kinds.includes(w.get_window_type()));
    }
    Windows() {
        return JSON.stringify(this._windows().map(w => {
            const f = w.get_frame_rect(), b = w.get_buffer_rect();
            return {id: w.get_id(), caption: w.get_title() || '', active: w.has_focus(),
                    minimized: w.minimized, frame: [f.x, f.y, f.width, f.height],
                    buffer: [b.x, b.y, b.width, b.height]};
        }));
    }
    Act(id, what) {
        const w = this._windows().find(x => x.get_id() === id);
        if (!w) return;
        const t = global.get_current_time();
        if (what === 'close') w.delete(t);
        else if (what === 'activate') Main.activateWindow(w, t);
        else if (what.startsWith('resize ')) {
            const [width, height] = what.split(' ').slice(1).map(Number);
            const f = w.get_frame_rect();
            w.move_resize_frame(true, f.x, f.y, width, height);
        }
    }
    Pointer(x, y) { this._pointer.notify_absolute_motion(GLib.get_monotonic_time(), x, y); }
    Button(button, down) {
        this._pointer.notify_button(GLib.get_monotonic_time(), button,
            down ? Clutter.ButtonState.PRESSED : Clutter.ButtonState.RELEASED);
    }
    Key(keyval, down) {
        this._keyboard.notify_keyval(GLib.get_monotonic_time(), keyval,
            down ? Clutter.KeyState.PRESSED : Clutter.KeyState.RELEASED);
    }
    GrabAsync([x, y, w, h, path], invocation) {
        const stream = Gio.MemoryOutputStream.new_resizable();
        new Shell.Screenshot().screenshot_area(x, y, w, h, stream, (o, res) => {
            try {
                o.screenshot_area_finish(res);
                stream.close(null);
                const pix = GdkPixbuf.Pixbuf.new_from_stream(
                    Gio.MemoryInputStream.new_from_bytes(stream.steal_as_bytes()), null);
                const n = pix.get_n_channels(), stride = pix.get_rowstride();
                const src = pix.get_pixels();
                const header = `P6\n${pix.get_width()} ${pix.get_height()}\n255\n`;
                const out = new Uint8Array(header.length + pix.get_width() * pix.get_height() * 3);
                for (let i = 0; i < header.length; ++i) out[i] = header.charCodeAt(i);
                let k = header.length;
                for (let r = 0; r < pix.get_height(); ++r)
                    for (let c = 0; c < pix.get_width(); ++c) {
                        const s = r * stride + c * n;
                        out[k++] = src[s]; out[k++] = src[s + 1]; out[k++] = src[s + 2];
                    }
                GLib.file_set_contents(path, out);
                invocation.return_value(null);
            } catch (e) {
                invocation.return_dbus_error('org.xtest.Bed.Error', String(e));
            }
        });
    }
}

class Extension {
    enable() {
        this._bed = new Bed();
        this._object = Gio.DBusExportedObject.wrapJSObject(Iface, this._bed);
        this._object.export(Gio.DBus.session, '/org/xtest/Bed');
        // The name is taken once the shell has started and left its overview, so that whoever
        // waits for it finds the desktop as a user would after logging in.
        const ready = () => {
            Main.overview.hide();
            this._name = Gio.bus_own_name_on_connection(Gio.DBus.session, 'org.xtest.Bed',
                Gio.BusNameOwnerFlags.NONE, null, null);
        };
        if (Main.layoutManager._startingUp)
            Main.layoutManager.connect('startup-complete', ready);
        else
            ready();
    }
    disable() {
        this._object.unexport();
        Gio.bus_unown_name(this._name);
    }
}

function init() { return new Extension(); }
