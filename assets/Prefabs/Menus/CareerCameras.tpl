# The page of the career intro cameras: its screen's widgets come with it.
object CareerCameras active=false
  component RectTransform anchorMin=0,0 anchorMax=1,1
  component CMenuEntryCareerCameras
