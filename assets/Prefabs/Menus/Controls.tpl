# The page of the controls help: its screen's widgets come with it.
object Controls active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuControls IncludeBackdrop=true
