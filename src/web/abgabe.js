// The end of a slice of the run (Webbedienung::Abgeben): the core unwinds to
// the page and keeps the function that rewinds it, for the next slice.
mergeInto(LibraryManager.library, {
  tessaro_abgeben: function() {
    Asyncify.handleSleep(function(wecken) {
      Module['wecken'] = wecken;
    });
  },
});
