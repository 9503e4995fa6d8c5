# The page of the end-of-run unlock reveal: its screen's widgets come with it.
object Unlock active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuEndUnlock IncludeBackdrop=true
