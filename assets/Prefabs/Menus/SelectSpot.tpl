# The page of spot selection: its screen's widgets come with it.
object SelectSpot active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuEntrySpot IncludeBackdrop=true
