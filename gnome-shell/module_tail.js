
export default class VorlBootPlacer extends Extension {
    enable() {
        this._placer = new Placer();
        this._placer.enable();
    }

    disable() {
        this._placer.disable();
        this._placer = null;
    }
}
